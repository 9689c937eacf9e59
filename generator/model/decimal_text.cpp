#include "generator/model/decimal_text.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace varnock {

namespace {

bool isDigit(std::string_view t, std::size_t k) {
    return k < t.size() && t[k] >= '0' && t[k] <= '9';
}

// Length of the decimal number at the start of t: sign, digits, point, digits, and an exponent
// only when digits follow it. 0 when there is no digit before the exponent.
std::size_t numberLength(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; isDigit(t, i); ++i)
        ++digits;
    if (i < t.size() && t[i] == '.') {
        for (++i; isDigit(t, i); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (isDigit(t, j)) {
            while (isDigit(t, j))
                ++j;
            i = j;
        }
    }
    return i;
}

// A number already known to have the shape numberLength accepts. from_chars ignores the process
// locale, which a Qt application sets from the environment; it takes no "+" sign.
double shapedValue(std::string_view number) {
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    double v = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
    if (result.ec == std::errc::result_out_of_range)
        v = HUGE_VAL;
    return negative ? -v : v;
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<double> parseDecimal(std::string_view text) {
    text = trimmed(text, " \t");
    const std::size_t n = numberLength(text);
    if (n == 0 || n != text.size())
        return std::nullopt;
    const double v = shapedValue(text);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double decimalOr0(std::string_view text) {
    return parseDecimal(text).value_or(0.0);
}

LeadingDecimal leadingDecimal(std::string_view text) {
    text = trimmed(text, " ");
    const std::size_t n = numberLength(text);
    if (n == 0)
        return {};
    return {shapedValue(text.substr(0, n)), n};
}

int leadingInteger(std::string_view text) {
    const double r = R(leadingDecimal(text).value);
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace varnock
