#include "generator/model/optional_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

} // namespace
} // namespace varnock
