/*
 * Walks a byte section as a run of little-endian request records, each a head followed by its
 * data. Each data span goes to AircraftValues, which either fills it or stores it. A read head is
 * 16 bytes and a write head 12, so the cursor advances by the head size plus the data size.
 */
#include "standins/fs9/request_list.h"

#include "standins/fs9/aircraft_values.h"
#include "standins/fs9/little_endian.h"

namespace fs9 {

namespace {

constexpr std::uint32_t kEnd = 0;
constexpr std::uint32_t kRead = 1;
constexpr std::uint32_t kWrite = 2;

} // namespace

bool serveRequests(std::span<std::uint8_t> section, AircraftValues& values, const std::string& link) {
    std::size_t at = 0;
    while (at + 4 <= section.size()) {
        const std::uint8_t* head = section.data() + at;
        const auto kind = static_cast<std::uint32_t>(readLittle(head, 4));
        if (kind == kEnd)
            return true;
        // The read head's extra four bytes, the token, are skipped unread.
        const std::size_t headSize = kind == kRead ? 16 : 12;
        if ((kind != kRead && kind != kWrite) || at + headSize > section.size())
            return false;
        const auto offset = static_cast<std::uint32_t>(readLittle(head + 4, 4));
        const auto size = static_cast<std::uint32_t>(readLittle(head + 8, 4));
        // Comparing against the bytes left, rather than adding, means a huge size cannot overflow
        // the sum; at + headSize is already known to fit.
        if (size > section.size() - at - headSize)
            return false;
        const auto data = section.subspan(at + headSize, size);
        const bool served = kind == kRead ? values.read(offset, data) : values.write(offset, data, link);
        if (!served)
            return false;
        at += headSize + size;
    }
    return false; // no end mark inside the section
}

} // namespace fs9
