// The library through its 18 entry points, as the viewer calls them.

#include "standins/tmf/lod_grid.h"
#include "standins/tmf/test_sections.h"
#include "standins/tmfrender/shading.h"
#include "standins/tmfrender/tmf_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tmf::test {
namespace {

// Frees the blocks TMFRender returns with std::free, since they come from malloc.
struct Freed {
    void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, Freed>;

// The LOD 10 grid the tests use to turn cell positions into the degrees the entry points take.
const LodGrid kLod10(10);

// A section loaded as the viewer loads it: its own context, the index scanned, the data kept.
class LoadedSection {
public:
    // The new context is made current before scanning, so building a section switches the current
    // context; tests holding two sections must call use before each query.
    explicit LoadedSection(const Section& section) {
        const std::vector<std::uint8_t> bytes = encodeSection(section);
        index_ = indexOf(bytes);
        data_ = dataOf(bytes);
        context_ = TMFCreateContext();
        TMFSetContext(context_);
        TMFScanIndex(index_.data(), static_cast<std::int32_t>(index_.size()));
    }
    // Deleting the handle also clears the current context when it is this one.
    ~LoadedSection() { TMFDeleteContext(context_); }

    void use() const { TMFSetContext(context_); }
    // Passes the cell's north-west corner for both corners, since the library ignores the
    // south-east one; lod must match the section's for the corner to fall in the cell.
    Block render(std::int64_t column, std::int64_t row, int classFlag, int shadingFlag, int lod = 10) const {
        use();
        const LodGrid grid(lod);
        return Block(TMFRender(data_.data(), index_.data(), grid.northOf(row), grid.westOf(column),
                               grid.northOf(row), grid.westOf(column), classFlag, shadingFlag, 0, 0));
    }

private:
    std::vector<std::uint8_t> index_;
    // Stays alive with the section: every render reads cell samples from it at the entries'
    // offsets.
    std::vector<std::uint8_t> data_;
    void* context_ = nullptr;
};

// Two LOD 10 cells at (1877, 910) and (1879, 911): a 3 by 2 layout in which column 1878 of row 910
// is unlisted; value gets the column so the two cells can differ.
Section heights(const std::function<int(std::uint32_t, int, int)>& value) {
    return makeSection(
        SampleType::Elevation, 10, {{1877, 910}, {1879, 911}},
        [&](std::uint32_t column, std::uint32_t, int i, int j) { return value(column, i, j); });
}

TEST(TmfRender, ContextsAnswerForTheirOwnSection) {
    const LoadedSection elevation(heights([](std::uint32_t, int i, int j) { return i + j; }));
    const LoadedSection classes(
        makeSection(SampleType::Class, 5, {{47, 13}}, [](auto, auto, int, int) { return 5; }));

    // Two contexts exist at once; each answers for its own section only after use makes it
    // current.
    elevation.use();
    EXPECT_EQ(TMFTotalCells(), 2);
    EXPECT_EQ(TMFCellsX(), 3);
    EXPECT_EQ(TMFCellsY(), 2);
    // Two cells of 257 x 257 two-byte samples.
    EXPECT_EQ(TMFDataSize(), 2 * 132098);
    EXPECT_EQ(TMFLOD(), 10);
    EXPECT_EQ(TMFPWidth(), 257);
    EXPECT_EQ(TMFPHeight(), 257);
    EXPECT_EQ(TMFMinLat(), kLod10.northOf(910)); // the north edge
    EXPECT_EQ(TMFMaxLat(), kLod10.northOf(912)); // the south edge
    EXPECT_EQ(TMFMinLong(), kLod10.westOf(1877));
    EXPECT_EQ(TMFMaxLong(), kLod10.westOf(1880));

    classes.use();
    EXPECT_EQ(TMFTotalCells(), 1);
    EXPECT_EQ(TMFLOD(), 5);
    // LOD 5 row 13 and column 47 have their north-west corner at 53.4375 N, 3.75 W.
    EXPECT_EQ(TMFMinLat(), 53.4375);
    EXPECT_EQ(TMFMinLong(), -3.75);
    EXPECT_EQ(TMFDataSize(), 66049);

    // A handle the library did not make, or none, makes no context current.
    int stranger = 0;
    // With such a handle every call must do nothing: queries answer 0, requests null, and deleting
    // it leaves the registry alone.
    for (void* handle : {static_cast<void*>(&stranger), static_cast<void*>(nullptr)}) {
        TMFSetContext(handle);
        EXPECT_EQ(TMFTotalCells(), 0);
        EXPECT_EQ(TMFMinLat(), 0.0);
        EXPECT_EQ(TMFHitTest(53, -3, 53, -3), 0);
        TMFScanIndex(nullptr, 10);
        TMFSetDY(4);
        EXPECT_EQ(TMFRender(nullptr, nullptr, 53, -3, 53, -3, 1, 0, 0, 0), nullptr);
        TMFDeleteContext(handle);
    }
    // A context deleted while current leaves none current.
    void* gone = TMFCreateContext();
    TMFSetContext(gone);
    TMFDeleteContext(gone);
    EXPECT_EQ(TMFCellsX(), 0);
}

TEST(TmfRender, HitTestsNameTheCellHoldingTheNorthWestCorner) {
    const LoadedSection section(heights([](std::uint32_t, int, int) { return 0; }));
    section.use();
    const double north = kLod10.northOf(910), west = kLod10.westOf(1877);
    const double dLat = kLod10.cellHeight(), dLon = kLod10.cellWidth();
    struct Case {
        const char* what;
        double lat, lon;
        int id;
    };
    // A point on an edge belongs to the cell south or east of it, so the first cell's east edge
    // lands in column 1878, which is unlisted.
    const std::vector<Case> cases = {
        {"first cell's corner", north, west, 1},
        {"inside the first cell", north - dLat / 3, west + dLon / 2, 1},
        {"second cell's corner", north - dLat, west + 2 * dLon, 2},
        {"the first cell's east edge, in a cell the index does not list", north, west + dLon, 0},
        {"north of the section", north + 1e-6, west, 0},
        {"west of the section", north, west - 1e-6, 0},
        {"off the earth", 200, 400, 0},
        {"no number", std::nan(""), west, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMFHitTest(c.lat, c.lon, c.lat - dLat, c.lon + dLon), c.id) << c.what;
}

TEST(TmfRender, RequestsReturnTheCellsSamplesForTheCallerToFree) {
    // Cells hold -300 + 7i - j in column 1877 and 900 + 7i - j in 1879, with i the sample row from
    // the north and j the sample column.
    const LoadedSection elevation(heights(
        [](std::uint32_t column, int i, int j) { return (column == 1877 ? -300 : 900) + i * 7 - j; }));
    const Block first = elevation.render(1877, 910, 0, 0);
    const Block second = elevation.render(1879, 911, 0, 0);
    ASSERT_TRUE(first && second);
    const auto* a = static_cast<const std::int16_t*>(first.get());
    const auto* b = static_cast<const std::int16_t*>(second.get());
    EXPECT_EQ(a[0], -300);
    // a[256] is the last sample of the first row: j = 256 gives -300 - 256.
    EXPECT_EQ(a[256], -300 - 256);
    EXPECT_EQ(a[257 * 257 - 1], -300 + 256 * 7 - 256);
    // Row 3, column 5 of the second cell: 900 + 21 - 5 = 916.
    EXPECT_EQ(b[3 * 257 + 5], 900 + 21 - 5);

    EXPECT_EQ(elevation.render(1878, 910, 0, 0), nullptr); // no cell there
    EXPECT_EQ(elevation.render(1877, 910, 1, 0), nullptr); // classes from elevations
    // Shading flag 2 and the pair (1, 1) get no answer.
    EXPECT_EQ(elevation.render(1877, 910, 0, 2), nullptr);
    EXPECT_EQ(elevation.render(1877, 910, 1, 1), nullptr);

    const LoadedSection classes(makeSection(SampleType::Class, 5, {{47, 13}},
                                            [](auto, auto, int i, int j) { return (i * 3 + j) % 256; }));
    // The class cell is asked for at LOD 5 with the class flag alone; the sample at row 2, column
    // 1 is (2 x 3 + 1) % 256 = 7.
    const Block lc = classes.render(47, 13, 1, 0, 5);
    ASSERT_TRUE(lc);
    EXPECT_EQ(static_cast<const std::uint8_t*>(lc.get())[2 * 257 + 1], 7);
    // Raw or shaded elevations are refused for a class section.
    EXPECT_EQ(classes.render(47, 13, 0, 0, 5), nullptr);
    EXPECT_EQ(classes.render(47, 13, 0, 1, 5), nullptr);
}

TEST(TmfRender, ShadingIs128OnFlatGroundAndFollowsTheSlopeToTheNorthWestLight) {
    struct Case {
        const char* what;
        std::function<int(std::uint32_t, int, int)> height;
        int light; // at a sample away from the border
    };
    const std::vector<Case> cases = {
        {"flat", [](auto, int, int) { return 250; }, 128},
        {"rising eastwards, facing the light", [](auto, int, int j) { return 8 * j; }, lightValue(1.0, 0)},
        {"rising westwards, turned away", [](auto, int, int j) { return -8 * j; }, lightValue(-1.0, 0)},
        {"rising southwards, facing the light", [](auto, int i, int) { return 8 * i; }, lightValue(0, 1.0)},
    };
    // Facing the light gives 128 x (0.5 + sqrt(0.5)) = 154.5, rounded to 155; turned away gives
    // 128 x (sqrt(0.5) - 0.5) = 26.5, rounded to 27.
    EXPECT_GT(lightValue(1.0, 0), 128);
    EXPECT_LT(lightValue(-1.0, 0), 128);
    // A steep slope facing away makes the cosine negative, which clamps to 0.
    EXPECT_EQ(lightValue(-100, -100), 0);
    for (const Case& c : cases) {
        const LoadedSection section(heights(c.height));
        section.use();
        TMFSetDY(8); // heights rise 8 m a sample: a slope of 1
        const Block light = section.render(1877, 910, 0, 1);
        ASSERT_TRUE(light) << c.what;
        const auto* samples = static_cast<const std::uint16_t*>(light.get());
        // Sample (100, 100) is far from every edge, so its slope uses neighbours on both sides.
        EXPECT_EQ(samples[100 * 257 + 100], c.light << 8) << c.what;
        // At the corner the slope comes from the sample and its one inner neighbour, which for a
        // straight ramp gives the same value.
        EXPECT_EQ(samples[0], c.light << 8) << c.what << " (one-sided at the corner)";
    }

    // The spacing set decides the slope: 80 m between samples makes the same rise a tenth as steep.
    const LoadedSection ramp(heights([](auto, int, int j) { return 8 * j; }));
    ramp.use();
    // An 80 m spacing makes the same 8 m rise per sample a slope of 0.1.
    TMFSetDY(80);
    const Block gentle = ramp.render(1877, 910, 0, 1);
    EXPECT_EQ(static_cast<const std::uint16_t*>(gentle.get())[100 * 257 + 100], lightValue(0.1, 0) << 8);
}

// Each damaged index gets its own context, and both raw and shaded samples are asked for at all
// four positions of the 3 by 2 layout, whether listed or not.
TEST(TmfRender, DamagedIndexesNeverLeadOutsideTheData) {
    const Section two = heights([](auto, int, int) { return 1; });
    const std::vector<std::uint8_t> index = indexOf(encodeSection(two));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int cells;
    };
    // Entries start at 24 with the offset at +8 and the size at +12, so these damage the first
    // entry; 20 is the count and byte 1 the LOD, and a huge count still yields the two entries
    // present.
    const std::vector<Case> cases = {
        {"intact", [](auto&) {}, 2},
        {"cut inside the second entry", [](auto& b) { b.resize(b.size() - 3); }, 1},
        {"an offset near 2^31", [](auto& b) { put32(b, 24 + 8, 0x7FFFFFF0); }, 1},
        {"a size of 2^32 - 1", [](auto& b) { put32(b, 24 + 12, 0xFFFFFFFF); }, 1},
        {"a count of 2^32 - 1", [](auto& b) { put32(b, 20, 0xFFFFFFFF); }, 2},
        {"LOD 200", [](auto& b) { b[1] = 200; }, 0},
        {"only the first 10 bytes", [](auto& b) { b.resize(10); }, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> damaged = index;
        c.damage(damaged);
        void* context = TMFCreateContext();
        TMFSetContext(context);
        TMFScanIndex(damaged.data(), static_cast<std::int32_t>(damaged.size()));
        EXPECT_EQ(TMFTotalCells(), c.cells) << c.what;
        // The data handed back is exactly what the library said it needs: every request stays inside.
        std::vector<std::uint8_t> data(static_cast<std::size_t>(TMFDataSize()), 0);
        for (std::int64_t column : {1877, 1879}) {
            for (std::int64_t row : {910, 911}) {
                // Each block is freed at once; only that the reads stay inside data matters here.
                std::free(TMFRender(data.data(), damaged.data(), kLod10.northOf(row), kLod10.westOf(column),
                                    0, 0, 0, 0, 0, 0));
                std::free(TMFRender(data.data(), damaged.data(), kLod10.northOf(row), kLod10.westOf(column),
                                    0, 0, 0, 1, 0, 0));
            }
        }
        TMFDeleteContext(context);
    }
    TMFSetContext(TMFCreateContext());
    // A negative size scans nothing, so the new context has no cells.
    TMFScanIndex(index.data(), -5);
    EXPECT_EQ(TMFTotalCells(), 0);
}

} // namespace
} // namespace tmf::test
