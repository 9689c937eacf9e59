#pragma once

#include <array>
#include <string>

namespace varnock {

// The line-type table: record 1 to 255 by colour index, 256 to 300 polygon records; record 0 is
// always empty. Stored as column 0 of the project's list file.
struct LineTypeTable {
    static constexpr int kRows = 301;
    std::array<std::string, kRows> records;
};

} // namespace varnock
