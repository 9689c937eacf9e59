#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace varnock {

// The two ways the generator reads a number from text, kept together so that every box and
// record field is read by one of them and no third way creeps in.

// Strict: the whole text is a decimal real (optional blanks, an optional sign, digits with an
// optional decimal point, an optional exponent) and nothing else. "inf", "nan", hex and numbers
// out of the double range are refused. The settings file and the panels' number boxes are read
// this way.
std::optional<double> parseDecimal(std::string_view text);

// The strict reading, 0 for text that is no number: how a panel box counts as a number.
double decimalOr0(std::string_view text);

// Lenient, as the original runtime's Val reads: leading blanks are skipped, then the longest
// decimal number at the start is taken (sign, digits, point, digits, and an exponent only when
// digits follow it) and the rest ignored. `length` counts the characters of the number itself
// (0 when the text does not begin with one, and the value is then 0); a number beyond the double
// range gives an infinity of its sign.
struct LeadingDecimal {
    double value = 0;
    std::size_t length = 0;
};
LeadingDecimal leadingDecimal(std::string_view text);

// The leading number rounded half to even and held to the int range: how the line-type records'
// integer fields and the integer boxes are read.
int leadingInteger(std::string_view text);

} // namespace varnock
