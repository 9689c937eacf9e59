/*
 * Checks parseLine against lines written the way source writers write them. It covers numbers in
 * decimal, h-suffixed and 0x hex, signed, fractional and exponent forms; label, EQU, include and
 * comment-only lines; quoted strings with doubled quotes; and lines it must refuse with a
 * non-empty error. The last test runs each plain-integer line twice, once as given and once with a
 * comment appended, and requires both readings to produce the same ParsedLine or the same refusal.
 */
#include "standins/bglc/line_parser.h"

#include <gtest/gtest.h>

namespace bglc {
namespace {

// The value of argument i when it is a plain number (no symbols).
double number(const ParsedLine& p, std::size_t i)
{
    // An argument is the slice of p.terms from firstTerm for termCount entries, and its value is
    // the signed sum of that slice; every term must be a plain number here.
    double v = 0;
    // at() throws on a missing argument, so a short args list fails the test instead of reading
    // past the vector.
    const Argument& a = p.args.at(i);
    for (std::uint32_t k = 0; k < a.termCount; ++k) {
        const Term& t = p.terms[a.firstTerm + k];
        EXPECT_FALSE(t.isSymbol);
        v += t.negative ? -t.number : t.number;
    }
    return v;
}

TEST(LineParser, NumbersInEveryFormTheWritersUse)
{
    struct {
        const char* line;
        std::vector<double> values;
    } cases[] = {
        {"VTPChildPoint  300, 0,-20, 0", {300, 0, -20, 0}},
        {"  LWMPoly2Ex   63,0,1,-5,0, 2\r", {63, 0, 1, -5, 0, 2}},
        {"\tBYTE\t0FFh, 0x1f, 10h", {255, 31, 16}},
        {"VTPLayer-3, +4", {-3, 4}},
        {"BGLHeader 47.5, .5, 1E+2, -1e-1, 0, 0", {47.5, 0.5, 100, -0.1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Every failure inside the loop body is reported together with the line being parsed.
        SCOPED_TRACE(c.line);
        ParsedLine p;
        // The parser's error text is printed only when parsing fails, to show why.
        ASSERT_TRUE(parseLine(c.line, p)) << p.error;
        EXPECT_EQ(p.kind, LineKind::Macro);
        // Stopping here keeps the loop below from indexing past args when the count is wrong.
        ASSERT_EQ(p.args.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(number(p, i), c.values[i]);
    }
}

TEST(LineParser, LineKindsStringsAndComments)
{
    ParsedLine p;
    // Leading whitespace before the name is accepted, and "label" after it makes a Label line.
    ASSERT_TRUE(parseLine("  datamark_1     label  word", p));
    EXPECT_EQ(p.kind, LineKind::Label);
    EXPECT_EQ(p.name, "datamark_1");

    ASSERT_TRUE(parseLine("_Water_\tEQU 0", p));
    EXPECT_EQ(p.kind, LineKind::Equ);
    EXPECT_TRUE(p.function.empty());

    // An EQU followed by a function name records that name and keeps the function's five arguments
    // as the line's args.
    ASSERT_TRUE(parseLine("   Cell_5_6  EQU LWMCellID  0,0,3,5,6", p));
    EXPECT_EQ(p.kind, LineKind::Equ);
    EXPECT_EQ(p.function, "LWMCellID");
    EXPECT_EQ(p.args.size(), 5u);

    // The trailing comment is not part of the file name.
    ASSERT_TRUE(parseLine("    include TDFMacros.inc ; the SDK's", p));
    EXPECT_EQ(p.kind, LineKind::Include);
    EXPECT_EQ(p.file, "TDFMacros.inc");

    // A ';' inside quotes is text, not a comment; a doubled quote stands for itself.
    ASSERT_TRUE(parseLine("\tBYTE\t\"a;b \"\"c\"\"\",0\t; comment", p));
    // The quoted text is one argument and the 0 after it is a second; the tab-led comment adds
    // nothing.
    ASSERT_EQ(p.args.size(), 2u);
    EXPECT_TRUE(p.args[0].isString);
    EXPECT_EQ(p.args[0].text, "a;b \"c\"");

    ASSERT_TRUE(parseLine("VTPIndexEntry Cellv_1_2, VTPStart, datamark_v0, datamark_v1 - 2", p));
    ASSERT_EQ(p.args.size(), 4u);
    // "datamark_v1 - 2" becomes two terms, a symbol and a negated 2.
    EXPECT_EQ(p.args[3].termCount, 2u);
    EXPECT_TRUE(p.terms[p.args[3].firstTerm + 1].negative);

    // A comment-only line, even one ending in a carriage return, is Empty.
    ASSERT_TRUE(parseLine("  ; only a comment\r", p));
    EXPECT_EQ(p.kind, LineKind::Empty);
}

TEST(LineParser, UnreadableLinesAreRefused)
{
    // These are, in order, an empty argument, a trailing comma, an unclosed quote, a missing
    // comma, a name that is a number, an EQU without a value and a '*' between numbers.
    for (const char* line : {"LWMPoint 1,,2", "LWMPoint 1, 2,", "BYTE \"open", "LWMPoint 1 2", "12 label word",
                             "x EQU", "LWMPoint 1*2, 3"}) {
        SCOPED_TRACE(line);
        ParsedLine p;
        EXPECT_FALSE(parseLine(line, p));
        EXPECT_FALSE(p.error.empty());
    }
}

// Lines of plain integers are read on a short path; a comment after the same line sends it down
// the general one. Both must give the same line, or the same refusal.
TEST(LineParser, PlainIntegerLinesReadAsTheGeneralWayReadsThem)
{
    // Accepted and refused lines are mixed, including 15- and 16-digit integers, leading zeros,
    // spaced signs and "2-1", so the two paths must agree on both outcomes.
    for (const char* line :
         {"  LWMPoint 12,240\r", "VTPWidePoint  5087, 0,  5201, 0", "dw -0, +7,- 3", "DYN_EOF", "VTPLayer-3, +4",
          "LWMPoint 123456789012345,1", "LWMPoint 1234567890123456,1", "LWMPoint 007,1", "LWMPoint 1,2,",
          "LWMPoint 1 2", "LWMPoint 1,,2", "LWMPoint 12a,3", "LWMPoint --5", "LWMPoint ,1", "LWMPoint 2-1"}) {
        SCOPED_TRACE(line);
        ParsedLine plain, general;
        const bool read = parseLine(line, plain);
        // Appending a comment is what sends the same text down the general path.
        const std::string commented = std::string(line) + " ; general";
        EXPECT_EQ(parseLine(commented, general), read);
        // When both paths succeed, both error texts must be empty.
        EXPECT_EQ(plain.error, general.error);
        EXPECT_EQ(plain.kind, general.kind);
        EXPECT_EQ(plain.name, general.name);
        ASSERT_EQ(plain.args.size(), general.args.size());
        for (std::size_t i = 0; i < plain.args.size(); ++i) {
            EXPECT_EQ(plain.args[i].termCount, general.args[i].termCount);
            // Term indexes must match as well as counts, so both paths lay out p.terms in the same
            // order.
            EXPECT_EQ(plain.args[i].firstTerm, general.args[i].firstTerm);
        }
        ASSERT_EQ(plain.terms.size(), general.terms.size());
        for (std::size_t i = 0; i < plain.terms.size(); ++i) {
            EXPECT_EQ(plain.terms[i].negative, general.terms[i].negative);
            EXPECT_EQ(plain.terms[i].isSymbol, general.terms[i].isSymbol);
            // Doubles are compared exactly, not within a tolerance.
            EXPECT_EQ(plain.terms[i].number, general.terms[i].number);
        }
    }
}

} // namespace
} // namespace bglc
