/*
 * Tests parseMappingRules on text passed in place of a file. One text mixes CRLF endings, blank
 * lines, and indented and trailing comments; a table of texts with one fault each must each give
 * exactly one message.
 */
#include "generator/geodata/mapping_rules.h"

#include <gtest/gtest.h>


namespace varnock {
namespace {

TEST(MappingRules, ReadsRulesAndPassesOverCommentsAndBlankLines) {
    const MappingParse p = parseMappingRules("# shoreline data\r\n\n  coast -> 5\r\n"
                                             "roads|highway=primary -> 7   # main roads\n"
                                             "* | natural = water #2 -> 9\n"
                                             "   # indented comment\n",
                                             "m.txt");
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    ASSERT_EQ(p.rules.size(), 3u);
    EXPECT_EQ(p.rules[0].line, 3);
    EXPECT_EQ(p.rules[0].layer, "coast");
    EXPECT_FALSE(p.rules[0].attribute);
    EXPECT_EQ(p.rules[0].index, 5);
    EXPECT_EQ(p.rules[1].layer, "roads");
    EXPECT_EQ(*p.rules[1].attribute, "highway");
    EXPECT_EQ(p.rules[1].value, "primary");
    EXPECT_TRUE(p.rules[2].anyLayer());
    EXPECT_EQ(p.rules[2].value, "water #2") << "blanks and a # inside a value are kept";
    EXPECT_EQ(p.rules[2].line, 5);
}

TEST(MappingRules, NamesTheFileAndLineOfEachFault) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"coast 5\n", "m.txt:1: expected \"LAYER -> INDEX\" or \"LAYER|ATTRIBUTE=VALUE -> INDEX\""},
        {"\ncoast -> 0\n", "m.txt:2: colour index \"0\" is not a whole number from 1 to 255"},
        {"coast -> 12x\n", "m.txt:1: colour index \"12x\" is not a whole number from 1 to 255"},
        {"coast ->\n", "m.txt:1: colour index \"\" is not a whole number from 1 to 255"},
        {" -> 4\n", "m.txt:1: no layer name before \"->\" (\"*\" takes every layer)"},
        {"roads|highway -> 4\n", "m.txt:1: expected ATTRIBUTE=VALUE after \"|\""},
        {"roads|=primary -> 4\n", "m.txt:1: no attribute name before \"=\""},
        {"# nothing but comments\n\n", "m.txt: no rules"},
    };
    for (const auto& c : cases) {
        // The last case has neither a rule nor a fault, which gives the message "m.txt: no rules"
        // with no line number.
        const MappingParse p = parseMappingRules(c.text, "m.txt");
        ASSERT_EQ(p.errors.size(), 1u) << c.text;
        EXPECT_EQ(p.errors[0], c.error);
    }
}

} // namespace
} // namespace varnock
