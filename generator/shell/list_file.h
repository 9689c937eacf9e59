#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varnock {

// The list file: one table of strings, 4 columns by 301 rows, stored row by row with the column
// varying fastest; each string is a 16-bit little-endian length followed by its bytes.
//   column 0: the line-type records, column 1: the Line types panel's parameter list,
//   column 2: the object assignments, column 3: the Objects panel's list, ended by "zz".
inline constexpr int kListColumns = 4;
inline constexpr int kListRows = 301;

using ListRow = std::array<std::string, kListColumns>;
using ListTable = std::array<ListRow, kListRows>;

// The file's bytes, or nothing when a string is too long for its 16-bit length.
std::optional<std::string> listFileBytes(const ListTable& table);

// The table, or nothing when the file ends before the whole table has been read. Bytes after
// the table are ignored.
std::optional<ListTable> parseListFile(std::string_view bytes);

} // namespace varnock
