#include "generator/model/large_arrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <vector>

namespace varnock {
namespace {

// The large-page paths must behave as the plain vector calls they stand for: a fresh array of the
// value, a shorter one in the same memory, and growth that keeps every element.
TEST(LargeArrays, AssignAndGrowKeepWhatAPlainVectorWould) {
    std::vector<std::int32_t> v{1, 2, 3};
    assignLarge(v, 3u << 20, std::int32_t{-1}); // 12 MB: past a large page
    ASSERT_EQ(v.size(), 3u << 20);
    EXPECT_EQ(std::count(v.begin(), v.end(), -1), static_cast<std::ptrdiff_t>(v.size()));

    const std::int32_t* memory = v.data();
    assignLarge(v, 10, std::int32_t{7});
    EXPECT_EQ(v, std::vector<std::int32_t>(10, 7));
    EXPECT_EQ(v.data(), memory) << "a smaller array reuses the memory it has";

    std::vector<std::int64_t> grown;
    for (std::int64_t i = 0; i < 5000; ++i) {
        if (grown.size() == grown.capacity())
            growLarge(grown);
        grown.push_back(i * i);
    }
    std::vector<std::int64_t> expected(5000);
    for (std::int64_t i = 0; i < 5000; ++i)
        expected[static_cast<std::size_t>(i)] = i * i;
    EXPECT_EQ(grown, expected);
}

} // namespace
} // namespace varnock
