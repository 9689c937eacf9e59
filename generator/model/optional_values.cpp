/*
 * Implements the non-inline parts of OptionalValues: sizing to unset entries, moving an entry into
 * or out of the side table, equality and printing.
 */
#include "generator/model/optional_values.h"

#include "generator/model/large_arrays.h"

namespace varnock {

void OptionalValues::assignEmpty(std::size_t n) {
    zeroedArray(values_, n);
    zeroedArray(set_, n);
    side_.clear();
}

void OptionalValues::setAside(std::size_t i, double v) {
    std::uint8_t& f = set_[i];
    std::int32_t n;
    if (asWhole(v, n)) {
        // Held in the side table until now: its integer is 0.
        side_.erase(i);
        // Zero needs no write, because an entry not held in the integers already holds 0 there.
        if (n != 0)
            values_[i] = n;
        f = kWhole;
        return;
    }
    side_[i] = v; // first, so that an entry is as it was if this cannot find memory
    // A whole entry that moves aside gets its integer cleared back to 0, as the canonical form
    // requires.
    if (f == kWhole)
        values_[i] = 0;
    f = kSide;
}

bool OptionalValues::operator==(const OptionalValues& other) const {
    if (size() != other.size())
        return false;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::uint8_t f = set_[i];
        const std::uint8_t g = other.set_[i];
        // Two whole entries compare by integer alone; any other pair goes through the optionals,
        // so an unset entry differs from a set one.
        if (f == kWhole && g == kWhole) {
            if (values_[i] != other.values_[i])
                return false;
        } else if (f != kUnset || g != kUnset) {
            if ((*this)[i] != other[i])
                return false;
        }
    }
    return true;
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
