#include "generator/linetypes/line_type.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace varnock {

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

RecordFields splitRecord(std::string_view record) {
    RecordFields out;
    std::size_t pos = 0;
    for (int k = 0; k < 9; ++k) {
        const auto comma = record.find(',', pos);
        if (comma == std::string_view::npos)
            return out;
        out.fields[k] = std::string(trimBlanks(record.substr(pos, comma - pos)));
        pos = comma + 1;
    }
    out.comments = std::string(trimBlanks(record.substr(pos)));
    return out;
}

namespace {

// Length of the leading decimal number in text: sign, digits, point, digits, exponent.
std::size_t numberLength(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t expStart = j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
            ++j;
        if (j > expStart)
            i = j;
    }
    return i;
}

} // namespace

int fieldInteger(std::string_view text) {
    text = trimBlanks(text);
    const std::size_t n = numberLength(text);
    if (n == 0)
        return 0;
    std::string_view number = text.substr(0, n);
    if (number.front() == '+')
        number.remove_prefix(1);
    double v = 0.0;
    // from_chars ignores the process locale, which a Qt application sets from the environment.
    const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
    if (result.ec == std::errc::result_out_of_range)
        v = number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    else if (result.ec != std::errc())
        return 0;
    const double r = R(v);
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void parseRecord(std::string_view record, LineType& current) {
    const RecordFields f = splitRecord(record);
    if (f.field(1))
        current.type = fieldInteger(*f.field(1));
    if (f.field(2))
        current.land = *f.field(2) != "water";
    if (f.field(3))
        current.target = *f.field(3);
    if (f.field(4))
        current.width = fieldInteger(*f.field(4));
    if (f.field(5))
        current.height = fieldInteger(*f.field(5));
    if (f.field(6))
        current.bridge = fieldInteger(*f.field(6));
    if (f.field(7))
        current.layer = std::clamp(fieldInteger(*f.field(7)), 0, 255);
    if (f.field(8))
        current.smooth = fieldInteger(*f.field(8));
    if (f.field(9))
        current.random = fieldInteger(*f.field(9));
    current.comments = f.comments;
}

} // namespace varnock
