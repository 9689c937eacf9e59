#include "generator/model/optional_values.h"

#include "generator/model/large_arrays.h"

namespace varnock {

void OptionalValues::assignEmpty(std::size_t n) {
    zeroedArray(values_, n);
    zeroedArray(set_, n);
}

std::ostream& operator<<(std::ostream& out, const OptionalValues& a) {
    out << "{";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i > 0)
            out << ", ";
        if (const auto v = a[i])
            out << *v;
        else
            out << "(empty)";
    }
    return out << "}";
}

} // namespace varnock
