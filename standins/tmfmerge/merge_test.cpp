/*
 * Tests mergeTmf with an elevation-only file at LOD 10 and a class-only file at LOD 5. The merge
 * must take one section from each in either argument order and survive an encode and decode.
 * Inputs that would drop a section must throw ToolError: two of a kind, or one file holding both
 * kinds.
 */
#include "standins/tmf/test_sections.h"
#include "standins/tmf/tool_error.h"
#include "standins/tmfmerge/merge.h"

#include <gtest/gtest.h>

namespace tmf::test {
namespace {

TmfFile elevationFile() {
    return {
        makeSection(SampleType::Elevation, 10, {{1877, 910}}, [](auto, auto, int i, int j) { return i - j; }),
        {}};
}

TmfFile classFile() {
    return {{}, makeSection(SampleType::Class, 5, {{47, 13}}, [](auto, auto, int i, int) { return i % 7; })};
}

TEST(TmfMerge, TakesOneSectionOfEachKindInEitherOrder) {
    // Both orders must give the same sections, since mergeTmf picks by kind and not by position.
    for (bool swapped : {false, true}) {
        const NamedTmf a{"terrain.tmf", elevationFile()}, b{"textures.tmf", classFile()};
        const TmfFile merged = swapped ? mergeTmf(b, a) : mergeTmf(a, b);
        ASSERT_TRUE(merged.elevation && merged.landclass);
        EXPECT_EQ(merged.elevation->data, a.file.elevation->data);
        EXPECT_EQ(merged.landclass->data, b.file.landclass->data);
        // The merged file reads back whole.
        const TmfFile back = decodeTmfFile(encodeTmfFile(merged), "m.tmf");
        EXPECT_EQ(back.elevation->layout, a.file.elevation->layout);
        EXPECT_EQ(back.landclass->cells, b.file.landclass->cells);
    }
}

TEST(TmfMerge, RefusesInputsThatWouldLoseASection) {
    TmfFile both = elevationFile();
    both.landclass = classFile().landclass;
    // Two elevations, two class sections, and a file with both beside a class-only file.
    const std::vector<std::pair<NamedTmf, NamedTmf>> cases = {
        {{"a.tmf", elevationFile()}, {"b.tmf", elevationFile()}},
        {{"a.tmf", classFile()}, {"b.tmf", classFile()}},
        {{"a.tmf", both}, {"b.tmf", classFile()}},
    };
    for (const auto& [first, second] : cases)
        EXPECT_THROW(mergeTmf(first, second), ToolError);
    try {
        // The first case again, to check that the message names both files in the order given and
        // the kind they share.
        mergeTmf(cases[0].first, cases[0].second);
    } catch (const ToolError& e) {
        EXPECT_STREQ(e.what(), "a.tmf and b.tmf: both hold an elevation section; merge needs one elevation "
                               "and one class section");
    }
}

} // namespace
} // namespace tmf::test
