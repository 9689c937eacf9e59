/*
 * Scans a line for runs of digits, "-" and ".", skips runs without a digit and parses the rest
 * with std::from_chars, which stops where the run stops being a number, as "1.2.3" gives 1.2.
 */
#include "generator/mapfiles/line_numbers.h"

#include <charconv>
#include <cmath>

namespace varnock {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool hasDigit(std::string_view run) {
    return run.find_first_of("0123456789") != std::string_view::npos;
}

} // namespace

void extractLineNumbers(std::string_view line, LineNumbers& out) {
    // Both fields are reset because out is reused from line to line.
    out.values.clear();
    out.malformed = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isNumberCharacter(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && isNumberCharacter(line[end]))
            ++end;
        const std::string_view run = line.substr(i, end - i);
        i = end;
        if (!hasDigit(run))
            continue;
        // from_chars reads the longest prefix that is a number, which is "as far as it parses".
        double value = 0;
        const auto [stop, error] = std::from_chars(run.data(), run.data() + run.size(), value);
        // Example: "-.-5" has no number at its start and 400 nines overflow a double; either one
        // ends the line as malformed.
        if (error != std::errc() || !std::isfinite(value)) {
            out.malformed = true;
            return;
        }
        out.values.push_back(value);
    }
}

} // namespace varnock
