#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// The numbers at the start of a diagnostics line (bitmap x and y of an error, a bridge or a
// break). Blanks count as separators; every run of digits, "-" and "." that follows another
// character starts a number, read as far as it parses. Runs without a digit are no number.
std::vector<double> diagnosticsNumbers(std::string_view line);

// The first four numbers, 771, 772, 773 and 774 standing in for missing ones.
std::array<double, 4> diagnosticsTarget(std::string_view line);

// The status line of a diagnostics double click: the four numbers separated by two blanks.
std::string diagnosticsStatus(const std::array<double, 4>& numbers);

} // namespace varnock
