#pragma once

#include <string_view>
#include <vector>

namespace varnock {

// The numbers of one line of an import file, found as the diagnostics list finds them: every run
// of digits, "-" and "." starts a number, read as far as it parses; runs without a digit are no
// number. A run with a digit that gives no usable value ("-.-5", a number too large for a real)
// is malformed: the numbers before it are kept and the rest of the line is not read.
struct LineNumbers {
    std::vector<double> values;
    bool malformed = false;
};

// Fills `out`, reusing its memory, since the importers call this for every line of a large file.
void extractLineNumbers(std::string_view line, LineNumbers& out);

} // namespace varnock
