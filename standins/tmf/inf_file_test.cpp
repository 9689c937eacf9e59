/*
 * Tests InfFile parsing against text written in code: one test reads a file that mixes CR LF and
 * LF endings, tabs, a comment line and quoted values, and looks names up ignoring case; the other
 * feeds malformed texts and checks the exact ToolError message each one throws.
 */
#include "standins/tmf/inf_file.h"
#include "standins/tmf/tool_error.h"

#include <gtest/gtest.h>

namespace tmf {
namespace {

TEST(InfFile, ReadsBothWritersFormsIgnoringCaseBlanksAndQuotes) {
    const InfFile inf("t.inf", "[Destination]\r\n"
                               "LOD = 10\r\n"
                               "DestDir =\"c:\\Varnock\\terrain\\p\"\r\n"
                               "\r\n"
                               "; a comment\r\n"
                               "[source2]\n"
                               "\tNumOfCellsPerLine= 100\n"
                               "\tType=ClassU8\n"
                               "\tSourceFile = \"a b.raw\"\n");
    const InfSection* d = inf.section("DESTINATION");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->line, 1);
    EXPECT_EQ(d->find("lod")->value, "10");
    EXPECT_EQ(d->find("DestDir")->value, "c:\\Varnock\\terrain\\p");
    const InfSection* s = inf.section("Source2");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->find("NumOfCellsPerLine")->value, "100");
    EXPECT_EQ(s->find("NumOfCellsPerLine")->line, 7);
    EXPECT_EQ(s->find("type")->value, "ClassU8");
    EXPECT_EQ(s->find("SourceFile")->value, "a b.raw");
    // A section name must match in full: "Source" does not find "source2".
    EXPECT_EQ(inf.section("Source"), nullptr);
    EXPECT_EQ(s->find("Lat"), nullptr);
}

TEST(InfFile, MalformedLinesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[Source]\nLat 10\n", "t.inf:2: expected \"[Section]\" or \"Key = Value\""},
        {"Lat = 10\n", "t.inf:1: a key before the first [Section]"},
        {"[Source\n", "t.inf:1: a section name must end with \"]\""},
        {"[Source]\nLat = 1\nlat = 2\n", "t.inf:3: the key lat is given twice in [Source]"},
        {"[Source]\n[source]\n", "t.inf:2: the section [source] is given twice"},
        {"[Source]\n = 4\n", "t.inf:2: expected \"[Section]\" or \"Key = Value\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            // Constructing must throw; reaching ADD_FAILURE means the text was accepted, and
            // printing the text names the case.
            InfFile("t.inf", text);
            ADD_FAILURE() << text;
        } catch (const ToolError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

} // namespace
} // namespace tmf
