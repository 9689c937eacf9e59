#include "standins/bglc/field_range.h"

#include <cmath>
#include <sstream>

namespace bglc {

std::int64_t checkedField(double value, std::int64_t min, std::int64_t max, std::string_view what)
{
    std::ostringstream text;
    text.precision(15);
    if (value != std::floor(value)) {
        text << what << " must be a whole number, not " << value;
        throw SourceError{text.str()};
    }
    if (value < static_cast<double>(min) || value > static_cast<double>(max)) {
        text << what << " " << value << " does not fit its field (" << min << " to " << max << ")";
        throw SourceError{text.str()};
    }
    return static_cast<std::int64_t>(value);
}

} // namespace bglc
