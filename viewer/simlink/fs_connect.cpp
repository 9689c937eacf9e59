/*
 * Talks to a simulator through the link folder by window messages and global atoms. Each call
 * first registers the message and finds the target window, then sends a read or write request with
 * the configured timeout. A read comes back as an atom whose name is hexadecimal text, which
 * fsConnectAnswerValue decodes; a write passes its text, built by fsConnectWriteText, through an
 * atom. Each atom read or added is deleted after use.
 */
#include "viewer/simlink/fs_connect.h"

#include "viewer/simlink/link_folder.h"
#include "viewer/simlink/link_window.h"
#include "viewer/simlink/name_tables.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace tarnbrook {

namespace {

constexpr const char* kMessage = "WM_FSCONNECT";
constexpr const char* kWindowClass = "FSCONNECT8";
constexpr std::uint64_t kRead = 1;
constexpr std::uint64_t kWrite = 6;

// Parses exactly `digits` hex characters starting at `at`; text that is too short, or any non-hex
// character, gives nothing.
std::optional<std::uint64_t> hexField(const std::string& text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c))
            return std::nullopt;
        value =
            value * 16 + static_cast<std::uint64_t>(std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return value;
}

} // namespace

struct FsConnect::Target {
    std::filesystem::path folder;
    std::string window;
    std::uint32_t message = 0;
};

std::optional<FsConnect::Target> FsConnect::target() {
    const auto folder = linkFolder();
    if (!folder)
        return std::nullopt;
    const std::uint32_t message = registerWindowMessage(*folder, kMessage);
    // The window is looked up only when the message registered, since a zero number means failure.
    const auto window = message != 0 ? findWindow(*folder, std::string(kWindowClass)) : std::nullopt;
    if (!window)
        return std::nullopt;
    return Target{*folder, *window, message};
}

bool FsConnect::find() {
    linked_ = target().has_value();
    return linked_;
}

std::optional<std::uint64_t> fsConnectAnswerValue(const std::string& text) {
    // Characters 5 to 12 counted from 1: the eight after a four-character head.
    if (!hexField(text, 4, 8))
        return std::nullopt;
    std::uint64_t value = 0;
    // The eight head characters must be hex but are not part of the value. The value's bytes
    // follow as hex pairs, least significant first, so the loop starts from the last pair: pairs
    // 01 02 then six 00 give 0x0201.
    for (std::size_t byte = 8; byte-- > 0;) {
        const auto pair = hexField(text, 12 + 2 * byte, 2);
        if (!pair)
            return std::nullopt;
        value = (value << 8) | *pair;
    }
    return value;
}

std::string fsConnectWriteText(std::uint32_t number, std::uint64_t value) {
    char text[32];
    // The eight-digit number is followed by the value's eight bytes, low byte first, 24 digits in
    // all; a value of 0x1234 adds "3412" and then twelve zeros.
    int used = std::snprintf(text, sizeof text, "%.8X", number);
    for (int byte = 0; byte < 8; ++byte, value >>= 8)
        used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), "%.2X",
                              static_cast<unsigned>(value & 0xFF));
    return text;
}

std::optional<std::uint64_t> FsConnect::readVariable(std::uint32_t variable) {
    const auto t = target();
    if (!t)
        return std::nullopt;
    const auto answer =
        sendMessageTimeout(t->folder, t->window, t->message, kRead, variable, timing_.sendTimeoutMs);
    // A negative answer is the atom holding the value, as a signed 16-bit number.
    if (!answer || *answer >= 0)
        return std::nullopt;
    const auto atom = static_cast<std::uint16_t>(*answer & 0xFFFF);
    const auto text = globalGetAtomName(t->folder, atom);
    // The atom is deleted before decoding, whether or not its name could be read.
    globalDeleteAtom(t->folder, atom);
    return text ? fsConnectAnswerValue(*text) : std::nullopt;
}

bool FsConnect::write(std::uint32_t number, std::uint64_t value) {
    const auto t = target();
    if (!t)
        return false;
    const std::uint16_t atom = globalAddAtom(t->folder, fsConnectWriteText(number, value));
    if (atom == 0)
        return false;
    const auto answer =
        sendMessageTimeout(t->folder, t->window, t->message, kWrite, atom, timing_.sendTimeoutMs);
    globalDeleteAtom(t->folder, atom);
    // The write counts only when the window answers with a non-zero result.
    return answer && *answer != 0;
}

} // namespace tarnbrook
