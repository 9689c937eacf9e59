/*
 * Writes and reads a list file: every element of every row, in table order, stored as a two-byte
 * little-endian length followed by the element's bytes.
 */
#include "generator/shell/list_file.h"

#include <cstdint>

namespace varnock {

std::optional<std::string> listFileBytes(const ListTable& table) {
    std::string out;
    for (const ListRow& row : table) {
        for (const std::string& element : row) {
            // A length above 65535 cannot fit in two bytes, so writing fails instead of
            // truncating.
            if (element.size() > 0xFFFF)
                return std::nullopt;
            out += static_cast<char>(element.size() & 0xFF);
            out += static_cast<char>(element.size() >> 8);
            out += element;
        }
    }
    return out;
}

std::optional<ListTable> parseListFile(std::string_view bytes) {
    ListTable table;
    std::size_t at = 0;
    for (ListRow& row : table) {
        for (std::string& element : row) {
            // at never passes bytes.size(), so this subtraction cannot underflow. Too few bytes
            // for the table's fixed shape gives no table, and bytes after the last element are
            // ignored.
            if (bytes.size() - at < 2)
                return std::nullopt;
            // Low byte first: the length bytes 0x05 0x01 give 5 + 256 = 261.
            std::size_t length = static_cast<std::uint8_t>(bytes[at]) |
                                 static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
            at += 2;
            if (bytes.size() - at < length)
                return std::nullopt;
            element.assign(bytes.substr(at, length));
            at += length;
        }
    }
    return table;
}

} // namespace varnock
