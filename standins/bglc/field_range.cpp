/*
 * Range-checks a double before it is packed into bits. A whole value within [min, max] comes back
 * as an integer; any other value throws SourceError, whose message names the field and says
 * whether the value was fractional or out of range.
 */
#include "standins/bglc/field_range.h"

#include <cmath>
#include <sstream>

namespace bglc {

std::int64_t checkedField(double value, std::int64_t min, std::int64_t max, std::string_view what)
{
    bool whole = value == std::floor(value);
    bool inside = value >= static_cast<double>(min) && value <= static_cast<double>(max);
    if (whole && inside)
        return static_cast<std::int64_t>(value);
    // Only an error pays for the stream.
    std::ostringstream text;
    // Fifteen digits print a value such as 2147483648 in full, where the default six would use an
    // exponent form.
    text.precision(15);
    // NaN fails the whole-number test here; an infinity counts as whole and is reported as not
    // fitting.
    if (!whole) {
        text << what << " must be a whole number, not " << value;
        throw SourceError{text.str()};
    }
    text << what << " " << value << " does not fit its field (" << min << " to " << max << ")";
    throw SourceError{text.str()};
}

} // namespace bglc
