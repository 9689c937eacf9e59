#include "generator/model/large_arrays.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace varnock {
namespace {

// The large-page path must behave as the plain vector call it stands for: a fresh array of the
// value, and a shorter one in the same memory.
TEST(LargeArrays, AssignKeepsWhatAPlainVectorWould) {
    std::vector<std::int32_t> v{1, 2, 3};
    assignLarge(v, 3u << 20, std::int32_t{-1}); // 12 MB: past a large page
    ASSERT_EQ(v.size(), 3u << 20);
    EXPECT_EQ(std::count(v.begin(), v.end(), -1), static_cast<std::ptrdiff_t>(v.size()));

    const std::int32_t* memory = v.data();
    assignLarge(v, 10, std::int32_t{7});
    EXPECT_EQ(v, std::vector<std::int32_t>(10, 7));
    EXPECT_EQ(v.data(), memory) << "a smaller array reuses the memory it has";
}

// The pages of [data, data + bytes) the system holds in memory.
std::size_t residentPages(const void* data, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const std::size_t length = reinterpret_cast<std::uintptr_t>(data) + bytes - begin;
    std::vector<unsigned char> flags((length + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), length, flags.data()) != 0)
        return ~std::size_t{0};
    return static_cast<std::size_t>(std::count_if(flags.begin(), flags.end(), [](unsigned char f) { return f & 1; }));
}

// A store is made to the MEMORY setting, often far beyond what a read-in fills: its arrays must
// read as zeros everywhere and take memory only where they were written.
TEST(LargeArrays, ZeroedArrayTakesMemoryOnlyWhereWritten) {
    const std::size_t n = std::size_t{64} << 20; // 512 MB of doubles
    LargeArray<double> v{1.0, 2.0};
    zeroedArray(v, n);
    ASSERT_EQ(v.size(), n);
    const std::size_t pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = n * sizeof(double) / pageBytes;
    EXPECT_LT(residentPages(v.data(), n * sizeof(double)), pages / 100) << "made without being written";

    for (std::size_t i = 0; i < n / 8; i += 512)
        v[i] = static_cast<double>(i);
    const std::size_t resident = residentPages(v.data(), n * sizeof(double));
    EXPECT_GE(resident, pages / 8 - 2);
    EXPECT_LT(resident, pages / 4) << "the untouched seven eighths stay free";
    EXPECT_EQ(v[512], 512.0);
    EXPECT_EQ(v[n - 1], 0.0);

    // Growing again inside memory that held values gives zeros, as a plain vector would.
    v.resize(600);
    v.resize(2000);
    EXPECT_EQ(std::count(v.begin() + 600, v.end(), 0.0), 1400);
    EXPECT_EQ(v[512], 512.0);

    // Small arrays (no mapping of their own) read as zeros too.
    LargeArray<std::int16_t> small;
    zeroedArray(small, 100);
    EXPECT_EQ(std::count(small.begin(), small.end(), std::int16_t{0}), 100);
}

} // namespace
} // namespace varnock
