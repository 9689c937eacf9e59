/*
 * Turns a diagnostics line into numbers for a jump and a status text: diagnosticsNumbers splits
 * the line into runs, diagnosticsTarget keeps the first four behind fixed defaults, and
 * diagnosticsStatus formats four values.
 */
#include "generator/display/diagnostics_jump.h"

#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"

namespace varnock {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

std::vector<double> diagnosticsNumbers(std::string_view line) {
    std::vector<double> numbers;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isNumberCharacter(line[i])) {
            ++i;
            continue;
        }
        // The run ends at the first character that cannot belong to a number; only the prefix
        // leadingDecimal reads counts, and the rest of the run is not read again, so 12-3 gives
        // one number at most.
        std::size_t end = i;
        while (end < line.size() && isNumberCharacter(line[end]))
            ++end;
        const LeadingDecimal number = leadingDecimal(line.substr(i, end - i));
        if (number.length > 0)
            numbers.push_back(number.value);
        i = end;
    }
    return numbers;
}

std::array<double, 4> diagnosticsTarget(std::string_view line) {
    // Each default holds until a number from the line replaces it, so a line with two numbers
    // keeps 773 and 774.
    std::array<double, 4> target{771, 772, 773, 774};
    const std::vector<double> numbers = diagnosticsNumbers(line);
    for (std::size_t k = 0; k < numbers.size() && k < target.size(); ++k)
        target[k] = numbers[k];
    return target;
}

std::string diagnosticsStatus(const std::array<double, 4>& n) {
    return formatNumberTrimmed(n[0]) + "  " + formatNumberTrimmed(n[1]) + "  " + formatNumberTrimmed(n[2]) +
           "  " + formatNumberTrimmed(n[3]);
}

} // namespace varnock
