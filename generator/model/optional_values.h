#pragma once

#include "generator/model/large_arrays.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace varnock {

// An array of optional reals. Read-in fills nearly every entry of the store's two such arrays
// with small whole numbers (smoothing windows, link indexes, elevations), so a value that is a
// whole number in the range of a 32-bit integer is kept as one, beside a byte per entry that says
// how the entry is held: 5 bytes an entry where std::optional<double> takes 16. Any other value
// (a fraction, a huge number, -0, NaN, an infinity) goes to a side table by index and comes back
// bit for bit. Indexing a mutable array gives a reference that reads and writes as a
// std::optional<double> would; a const array gives the optional itself.
//
// The representation is kept canonical: an entry that is not held in the integers holds 0 there,
// and only entries marked as held in the side table have a place in it. The integers of an entry
// that is not held in them are never read or written, so pages no entry uses take no memory.
class OptionalValues {
    enum : std::uint8_t { kUnset = 0, kWhole = 1, kSide = 2 };

    // v as an integer when it is one exactly: converts back to the same bits (which leaves out -0
    // and NaN); the range test comes first, as converting a double out of range is undefined.
    static bool asWhole(double v, std::int32_t& out) {
        if (!(v >= -2147483648.0 && v <= 2147483647.0))
            return false;
        out = static_cast<std::int32_t>(v);
        return std::bit_cast<std::uint64_t>(static_cast<double>(out)) == std::bit_cast<std::uint64_t>(v);
    }

public:
    class Ref {
    public:
        Ref& operator=(double v) {
            owner_->set(i_, v);
            return *this;
        }
        Ref& operator=(std::nullopt_t) {
            reset();
            return *this;
        }
        Ref& operator=(const std::optional<double>& v) {
            if (v)
                return *this = *v;
            reset();
            return *this;
        }
        // Copies the entry, as assigning one optional to another would.
        Ref& operator=(const Ref& other) { return *this = other.get(); }
        Ref(const Ref&) = default;

        void reset() { owner_->reset(i_); }
        std::optional<double> get() const { return static_cast<const OptionalValues&>(*owner_)[i_]; }
        bool has_value() const { return owner_->set_[i_] != kUnset; }
        explicit operator bool() const { return has_value(); }
        // An unset entry gives 0.
        double operator*() const { return owner_->valueOf(i_, 0.0); }
        double value_or(double otherwise) const { return owner_->valueOf(i_, otherwise); }
        operator std::optional<double>() const { return get(); }

        friend bool operator==(const Ref& a, double b) { return a.get() == b; }
        friend bool operator==(const Ref& a, const std::optional<double>& b) { return a.get() == b; }
        friend std::ostream& operator<<(std::ostream& out, const Ref& r) {
            return r.has_value() ? out << *r : out << "(empty)";
        }

    private:
        friend class OptionalValues;
        Ref(OptionalValues* owner, std::size_t i) : owner_(owner), i_(i) {}
        OptionalValues* owner_;
        std::size_t i_;
    };

    // Random access over the entries, giving Ref (mutable) or the optional (const) by value.
    template <bool Const>
    class Iterator {
    public:
        using Owner = std::conditional_t<Const, const OptionalValues, OptionalValues>;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::optional<double>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, std::optional<double>, Ref>;
        using pointer = void;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t i) : owner_(owner), i_(i) {}
        reference operator*() const { return (*owner_)[i_]; }
        reference operator[](difference_type n) const { return (*owner_)[i_ + static_cast<std::size_t>(n)]; }
        Iterator& operator++() { ++i_; return *this; }
        Iterator operator++(int) { Iterator t = *this; ++i_; return t; }
        Iterator& operator--() { --i_; return *this; }
        Iterator operator--(int) { Iterator t = *this; --i_; return t; }
        Iterator& operator+=(difference_type n) { i_ += static_cast<std::size_t>(n); return *this; }
        Iterator& operator-=(difference_type n) { i_ -= static_cast<std::size_t>(n); return *this; }
        friend Iterator operator+(Iterator a, difference_type n) { return a += n; }
        friend Iterator operator+(difference_type n, Iterator a) { return a += n; }
        friend Iterator operator-(Iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

    private:
        Owner* owner_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;
    using value_type = std::optional<double>;

    Ref operator[](std::size_t i) { return {this, i}; }
    std::optional<double> operator[](std::size_t i) const {
        const std::uint8_t f = set_[i];
        if (f == kWhole) [[likely]]
            return static_cast<double>(values_[i]);
        if (f == kUnset)
            return std::nullopt;
        return side_.at(i);
    }

    std::size_t size() const { return set_.size(); }
    // n entries, every one unset; large arrays are advised for large pages.
    void assignEmpty(std::size_t n);

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Entry by entry as optionals compare: -0 equals 0 and NaN equals nothing, as they did when
    // the values were kept as doubles.
    bool operator==(const OptionalValues& other) const;
    friend std::ostream& operator<<(std::ostream& out, const OptionalValues& a);

private:
    double valueOf(std::size_t i, double otherwise) const {
        const std::uint8_t f = set_[i];
        if (f == kWhole) [[likely]]
            return static_cast<double>(values_[i]);
        return f == kUnset ? otherwise : side_.at(i);
    }
    void set(std::size_t i, double v) {
        std::uint8_t& f = set_[i];
        std::int32_t n;
        if (asWhole(v, n) && f != kSide) [[likely]] {
            // An unset entry holds 0 already: separators set 0 on every hundredth entry or so,
            // and writing it would give memory to every page of the values.
            if (n != 0 || f == kWhole)
                values_[i] = n;
            f = kWhole;
            return;
        }
        setAside(i, v);
    }
    void reset(std::size_t i) {
        std::uint8_t& f = set_[i];
        if (f == kUnset)
            return; // holds 0 already; not touching the values keeps unused pages free
        if (f == kWhole)
            values_[i] = 0;
        else
            side_.erase(i);
        f = kUnset;
    }
    // set() for a value that is no integer of the range, or for an entry held in the side table.
    void setAside(std::size_t i, double v);

    LargeArray<std::int32_t> values_;
    LargeArray<std::uint8_t> set_;
    // The values that are no integers of the range, by index: few in any store.
    std::unordered_map<std::size_t, double> side_;
};

} // namespace varnock
