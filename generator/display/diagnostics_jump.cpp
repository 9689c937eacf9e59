#include "generator/display/diagnostics_jump.h"

#include "generator/model/number_format.h"

#include <charconv>

namespace varnock {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The longest prefix of run that reads as a decimal number.
bool readPrefix(std::string_view run, double& value) {
    for (std::size_t n = run.size(); n > 0; --n) {
        std::string_view candidate = run.substr(0, n);
        if (candidate.find_first_of("0123456789") == std::string_view::npos)
            return false;
        auto [end, error] = std::from_chars(candidate.data(), candidate.data() + candidate.size(), value);
        if (error == std::errc() && end == candidate.data() + candidate.size())
            return true;
    }
    return false;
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
        std::size_t end = i;
        while (end < line.size() && isNumberCharacter(line[end]))
            ++end;
        double value = 0;
        if (readPrefix(line.substr(i, end - i), value))
            numbers.push_back(value);
        i = end;
    }
    return numbers;
}

std::array<double, 4> diagnosticsTarget(std::string_view line) {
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
