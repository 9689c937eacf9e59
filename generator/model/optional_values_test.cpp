#include "generator/model/optional_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace varnock {
namespace {

// The store's optional arrays must keep exactly what a vector of std::optional<double> kept:
// set, cleared and copied entries, an entry set to 0 that is not an empty one, and equality.
TEST(OptionalValues, BehavesAsAVectorOfOptionals) {
    OptionalValues a;
    a.assignEmpty(6);
    std::vector<std::optional<double>> model(6);

    a[1] = 0.0; // set to 0: not empty
    model[1] = 0.0;
    a[2] = 2.5;
    model[2] = 2.5;
    a[3] = a[2]; // copies the entry; does not make a[3] another name for a[2]
    model[3] = model[2];
    a[2] = 7.0;
    model[2] = 7.0;
    a[4] = std::optional<double>(-1.0);
    model[4] = -1.0;
    a[4].reset();
    model[4].reset();
    a[5] = a[0]; // an empty entry copied clears
    model[5] = model[0];
    a[0] = -0.0; // unset entries hold +0; setting one to -0 must not be taken as nothing to write
    model[0] = -0.0;

    const OptionalValues& view = a;
    for (std::size_t i = 0; i < model.size(); ++i) {
        EXPECT_EQ(view[i], model[i]) << i;
        EXPECT_EQ(a[i].value_or(-9), model[i].value_or(-9)) << i;
        EXPECT_EQ(static_cast<bool>(a[i]), model[i].has_value()) << i;
        EXPECT_EQ(std::signbit(a[i].value_or(1)), std::signbit(model[i].value_or(1))) << i;
    }
    EXPECT_EQ(std::vector<std::optional<double>>(view.begin(), view.end()), model);

    OptionalValues b;
    b.assignEmpty(6);
    std::copy(view.begin(), view.end(), b.begin());
    EXPECT_EQ(a, b);
    b[1].reset();
    EXPECT_NE(a, b) << "an entry set to 0 differs from an empty one";
}


std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Every value comes back with the same bits, by every way of reading it, whether it is kept as
// an integer or aside; and an entry moves between the two as it is overwritten or reset.
TEST(OptionalValues, KeepsEveryValueBitForBit) {
    using Limits = std::numeric_limits<double>;
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 1500.0, 2147483647.0, -2147483648.0, // integers of the range
        0.5, -2.25, 1e300, -1e-300, Limits::denorm_min(), 2147483648.0, -2147483649.0,
        4294967296.0, Limits::quiet_NaN(), -Limits::quiet_NaN(),
        std::bit_cast<double>(std::uint64_t{0x7ff8000000000123}), // a NaN with a payload
        Limits::infinity(), -Limits::infinity(),
    };
    for (const double v : values) {
        SCOPED_TRACE(testing::Message() << "value " << v << " bits " << std::hex << bits(v));
        OptionalValues a;
        a.assignEmpty(3);
        const OptionalValues& view = a;
        const auto expectHolds = [&](double want) {
            ASSERT_TRUE(a[1].has_value());
            EXPECT_EQ(bits(*a[1]), bits(want));
            EXPECT_EQ(bits(a[1].value_or(7)), bits(want));
            EXPECT_EQ(bits(*a[1].get()), bits(want));
            EXPECT_EQ(bits(*view[1]), bits(want));
            EXPECT_EQ(bits(**(view.begin() + 1)), bits(want));
            EXPECT_EQ(bits(*static_cast<std::optional<double>>(*(a.begin() + 1))), bits(want));
            EXPECT_FALSE(view[0].has_value());
            EXPECT_FALSE(view[2].has_value());
        };

        a[1] = v;
        expectHolds(v);
        a[1] = 12.0; // whole number over it
        expectHolds(12.0);
        a[1] = v; // and back
        expectHolds(v);
        a[1] = 0.0; // a zero over it must not find what the integer held before
        expectHolds(0.0);
        a[1] = 12.0;
        a[1] = v;
        a[2] = a[1]; // copied entry
        EXPECT_EQ(bits(*view[2]), bits(v));
        a[2] = std::nullopt;
        a[1] = -3.0;
        a[1] = v;
        a[1].reset();
        EXPECT_FALSE(view[1].has_value());
        EXPECT_EQ(a[1].value_or(7), 7);
        EXPECT_EQ(*a[1], 0) << "an unset entry reads 0";

        // After all that the array is as if nothing had been written, and takes a new value
        // as a fresh one does.
        OptionalValues fresh;
        fresh.assignEmpty(3);
        EXPECT_EQ(a, fresh);
        a[1] = v;
        fresh[1] = v;
        EXPECT_EQ(bits(*view[1]), bits(*std::as_const(fresh)[1]));
        if (v == v) { // a NaN equals nothing, as in a vector of optionals
            EXPECT_EQ(a, fresh);
        }
    }
}

// Arrays holding the same entries compare equal whatever path set them, and differ when an entry
// held aside differs.
TEST(OptionalValues, EqualityIgnoresHowEntriesWereSet) {
    struct Path {
        const char* name;
        std::vector<std::optional<double>> steps; // written in turn to entry 1
    };
    const std::vector<Path> paths = {
        {"whole", {4.0}},
        {"aside then whole", {0.5, 4.0}},
        {"whole, aside, whole", {4.0, 1e300, 4.0}},
        {"cleared between", {0.5, std::nullopt, 4.0}},
        {"aside", {0.5}},
        {"whole then aside", {4.0, 0.5}},
        {"aside twice", {0.25, 0.5}},
        {"another value aside", {4.0, 0.25}},
        {"minus zero", {-0.0}}, // equals a set 0, as optionals of double compare
        {"unset", {}},
        {"aside then cleared", {0.5, std::nullopt}},
        {"zero then cleared", {0.0, std::nullopt}},
        {"zero", {0.0}},
        {"whole, aside, zero", {4.0, 0.5, 0.0}},
        {"whole, aside, cleared, zero", {4.0, 0.5, std::nullopt, 0.0}},
    };
    const auto build = [](const Path& p) {
        OptionalValues a;
        a.assignEmpty(3);
        a[2] = -0.75; // an entry held aside that every array shares
        for (const auto& step : p.steps)
            a[1] = step;
        return a;
    };
    for (const Path& p : paths)
        for (const Path& q : paths) {
            const OptionalValues a = build(p);
            const OptionalValues b = build(q);
            const bool same = std::as_const(a)[1] == std::as_const(b)[1];
            EXPECT_EQ(a == b, same) << p.name << " / " << q.name;
            OptionalValues copied;
            copied.assignEmpty(3);
            std::copy(a.begin(), a.end(), copied.begin());
            EXPECT_EQ(copied, a) << p.name << " copied through the iterators";
        }
}

} // namespace
} // namespace varnock
