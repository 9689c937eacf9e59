#pragma once

#include "generator/model/large_arrays.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

namespace varnock {

// An array of optional reals, kept as the values beside one byte per entry that says which are
// set: 9 bytes an entry where std::optional<double> takes 16, and the store has two such arrays
// over millions of entries. Indexing a mutable array gives a reference that reads and writes as
// a std::optional<double> would; a const array gives the optional itself. An unset entry always
// holds the value 0, so two arrays with the same entries compare equal.
class OptionalValues {
public:
    class Ref {
    public:
        Ref& operator=(double v) {
            // An unset entry already holds 0: separators set 0 on every hundredth entry or so,
            // and writing it would give memory to every page of the values.
            if (owner_->set_[i_] || std::bit_cast<std::uint64_t>(v) != 0)
                owner_->values_[i_] = v;
            owner_->set_[i_] = 1;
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

        void reset() {
            if (!owner_->set_[i_])
                return; // holds 0 already; not touching the values keeps unused pages free
            owner_->values_[i_] = 0;
            owner_->set_[i_] = 0;
        }
        std::optional<double> get() const {
            return owner_->set_[i_] ? std::optional<double>(owner_->values_[i_]) : std::nullopt;
        }
        bool has_value() const { return owner_->set_[i_] != 0; }
        explicit operator bool() const { return has_value(); }
        double operator*() const { return owner_->values_[i_]; }
        double value_or(double otherwise) const { return has_value() ? owner_->values_[i_] : otherwise; }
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
        return set_[i] ? std::optional<double>(values_[i]) : std::nullopt;
    }

    std::size_t size() const { return set_.size(); }
    // n entries, every one unset; large arrays are advised for large pages.
    void assignEmpty(std::size_t n);

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    bool operator==(const OptionalValues&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const OptionalValues& a);

private:
    LargeArray<double> values_;
    LargeArray<std::uint8_t> set_;
};

} // namespace varnock
