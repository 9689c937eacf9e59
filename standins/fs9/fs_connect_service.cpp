/*
 * Answers a message link's read and write requests by passing text through the shared atom table.
 * A read looks up a variable in AircraftValues and returns the number of a new atom holding the
 * variable and its value in hexadecimal. A write fetches an atom's text, parses it with
 * parseFsConnectWrite and hands the number and value to AircraftValues. The two helpers convert
 * between hexadecimal text and numbers, with valueBytes writing the low byte first so that reads
 * and writes share one byte order.
 */
#include "standins/fs9/fs_connect_service.h"

#include "standins/fs9/aircraft_values.h"
#include "standins/fs9/name_table.h"

#include <cctype>
#include <cstdio>

namespace fs9 {

namespace {

constexpr std::uint64_t kRead = 1;
constexpr std::uint64_t kWrite = 6;

// Accepts upper- or lower-case digits, and an empty string yields 0; callers only pass fixed
// slices of 8 or 2 characters.
std::optional<std::uint64_t> hexNumber(const std::string& text) {
    std::uint64_t value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::string valueBytes(std::uint64_t value) {
    std::string text;
    char pair[3];
    for (int i = 0; i < 8; ++i, value >>= 8) {
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(value & 0xFF));
        text += pair;
    }
    return text;
}

} // namespace

std::optional<FsConnectWrite> parseFsConnectWrite(const std::string& text) {
    if (text.size() != 24)
        return std::nullopt;
    const auto number = hexNumber(text.substr(0, 8));
    if (!number)
        return std::nullopt;
    FsConnectWrite write{static_cast<std::uint32_t>(*number), 0};
    // The bytes are stored low first, so walking the pairs from last to first and shifting left
    // rebuilds the number: "0100000000000000" gives 1, not 2^56.
    for (int i = 7; i >= 0; --i) {
        const auto byte = hexNumber(text.substr(8 + 2 * static_cast<std::size_t>(i), 2));
        if (!byte)
            return std::nullopt;
        write.value = (write.value << 8) | *byte;
    }
    return write;
}

std::int64_t answerFsConnect(std::uint64_t wParam, std::uint64_t lParam, AircraftValues& values,
                             NameTable& atoms) {
    if (wParam == kRead) {
        if (lParam > 0xFFFFFFFFu)
            return 0;
        const auto value = values.readVariable(static_cast<std::uint32_t>(lParam));
        if (!value)
            return 0;
        char number[9];
        std::snprintf(number, sizeof number, "%08X", static_cast<unsigned>(lParam));
        const std::uint16_t atom = atoms.add(std::string("VAR:") + number + valueBytes(*value));
        // The 16-bit atom is returned sign-extended, so numbers from 0xC000 up come back negative;
        // for example, 0xC000 becomes -16384.
        return atom == 0 ? 0 : static_cast<std::int16_t>(atom);
    }
    if (wParam == kWrite) {
        // Atom 0 is never handed out, and a number above 0xFFFF cannot be an atom.
        if (lParam == 0 || lParam > 0xFFFF)
            return 0;
        const auto text = atoms.text(static_cast<std::uint16_t>(lParam));
        const auto write = text ? parseFsConnectWrite(*text) : std::nullopt;
        return write && values.writeVariable(write->number, write->value, "FSConnect") ? 1 : 0;
    }
    return 0;
}

} // namespace fs9
