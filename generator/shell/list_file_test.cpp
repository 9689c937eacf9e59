/*
 * Checks the list file's byte layout and the conversions between a ListTable and the panel lists.
 * The first tests cover listFileBytes and parseListFile: how lengths and elements are laid out, a
 * byte-exact round trip, and refusal of cut-off files and of strings too long for a 16-bit length.
 * The ProjectLists tests cover assembleListTable and takeListTable, which move the line-type
 * records and the lists into and out of the four columns. The last test runs one save and load
 * through all four functions.
 */
#include "generator/shell/list_file.h"
#include "generator/shell/project_lists.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Filled cells sit in the first and last rows, and include a 300-byte string and one holding a NUL
// and a 0xff byte. A round trip must therefore keep stored lengths rather than stop at a
// terminator, and must reach row 300.
ListTable sampleTable() {
    ListTable t;
    t[1][0] = "1062,  water, both,  100,        0,  3,    100,    2,        10,    lake";
    t[1][2] = "TREES_1\\TRST20_3.API 100 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small housez";
    t[0][1] = "first parameter line";
    t[0][3] = "zz";
    t[300][0] = std::string(300, 'p');
    t[300][3] = "last row";
    // The NUL is built with an explicit length because a literal would end at it.
    t[7][1] = std::string(1, '\0') + "\xff binary";
    return t;
}

TEST(ListFile, StoresLengthsLittleEndianColumnFastest) {
    ListTable t;
    t[0][1] = "ab";
    t[0][3] = std::string(258, 'c');
    std::optional<std::string> bytes = listFileBytes(t);
    ASSERT_TRUE(bytes);
    // 1204 elements of 2 length bytes plus the 260 characters.
    EXPECT_EQ(bytes->size(), 2u * kListRows * kListColumns + 260);
    // Row 0 comes first, column by column: column 0 is empty (00 00), then column 1 is "ab" (02 00
    // 'a' 'b'), then column 2 is empty (00 00).
    EXPECT_EQ(bytes->substr(0, 8), std::string("\0\0\2\0ab\0\0", 8));
    // Column 3 holds 258 characters, which is 0x0102, so the low byte 2 is stored before the high
    // byte 1.
    EXPECT_EQ(bytes->substr(8, 2), std::string("\2\1", 2));
    EXPECT_EQ(bytes->substr(10, 258), std::string(258, 'c'));
}

TEST(ListFile, RoundTripsByteForByte) {
    std::optional<std::string> bytes = listFileBytes(sampleTable());
    ASSERT_TRUE(bytes);
    std::optional<ListTable> read = parseListFile(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, sampleTable());
    EXPECT_EQ(listFileBytes(*read), bytes);
    // Bytes after the table do not matter.
    EXPECT_EQ(parseListFile(*bytes + "trailing"), read);
}

// Each cut falls inside the table. Cut 0 leaves no length at all and cut 1 leaves half a length.
// Cut 2 leaves row 0's empty first element and nothing after it, and the last cut drops the final
// character of the last string.
TEST(ListFile, RefusesATableThatRunsPastTheEnd) {
    const std::string bytes = *listFileBytes(sampleTable());
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{100}, bytes.size() - 1})
        EXPECT_FALSE(parseListFile(bytes.substr(0, cut))) << "cut at " << cut;
    // A stored length larger than what follows it.
    std::string lying = bytes;
    // A first length of 0xffff claims 65535 bytes, more than this whole file holds, so the element
    // runs past the end.
    lying[0] = '\xff';
    lying[1] = '\xff';
    EXPECT_FALSE(parseListFile(lying));
}

TEST(ListFile, RefusesAStringTooLongForItsLength) {
    ListTable t;
    // 65536 is one more than a 16-bit length can hold. After pop_back, 65535 fits.
    t[5][2] = std::string(65536, 'x');
    EXPECT_FALSE(listFileBytes(t));
    t[5][2].pop_back();
    EXPECT_TRUE(listFileBytes(t));
}

// Column 0 comes from the records and column 2 from the assignments. Columns 1 and 3 are rebuilt
// from the two lists, so the stale rows 5 and 299 come out empty. Row 300 of column 1 still
// carries parameterColumn's value, and "zz" follows the last object.
TEST(ProjectLists, SavingRebuildsBothListColumns) {
    LineTypeTable types;
    types.records[3] = "record 3";
    ProjectLists lists;
    lists.parameterColumn[0] = "old";
    lists.parameterColumn[5] = "stale after a gap";
    lists.parameterColumn[300] = "row 300 travels";
    lists.objectsColumn[299] = "stale";
    lists.objectAssignments[3] = "specz";
    lists.parameterList = {"p1", "p2"};
    lists.objectsList = {"o1"};
    ListTable t = assembleListTable(types, lists);
    EXPECT_EQ(t[3][0], "record 3");
    EXPECT_EQ(t[3][2], "specz");
    EXPECT_EQ(t[0][1], "p1");
    EXPECT_EQ(t[1][1], "p2");
    EXPECT_EQ(t[2][1], "");
    EXPECT_EQ(t[5][1], "");
    EXPECT_EQ(t[300][1], "row 300 travels");
    EXPECT_EQ(t[0][3], "o1");
    EXPECT_EQ(t[1][3], "zz");
    EXPECT_EQ(t[299][3], "");
}

// On loading, the parameter list stops at its first empty entry (row 2 here), while
// parameterColumn keeps the whole column, row 3 included. The objects list runs to "zz" and keeps
// empty entries, but not the mark. The old parameter list is replaced, not appended to.
TEST(ProjectLists, LoadingRefillsTheListsUpToTheirEnds) {
    ListTable t;
    t[0][0] = "row 0 is never kept";
    t[254][0] = "island";
    t[0][1] = "a";
    t[1][1] = "b";
    t[3][1] = "after the gap";
    t[0][3] = "x";
    t[1][3] = ""; // an empty entry does not end the objects list
    t[2][3] = "y";
    t[3][3] = "zz";
    t[4][3] = "after the end";
    t[9][2] = "assignment";
    LineTypeTable types;
    ProjectLists lists;
    lists.parameterList = {"old"};
    takeListTable(t, types, lists);
    EXPECT_EQ(types.records[0], "");
    EXPECT_EQ(types.records[254], "island");
    EXPECT_EQ(lists.parameterList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lists.objectsList, (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(lists.objectAssignments[9], "assignment");
    EXPECT_EQ(lists.parameterColumn[3], "after the gap");

    // Without an end mark the objects list stops after 300 rows.
    ListTable full;
    for (auto& row : full)
        row[3] = "o";
    takeListTable(full, types, lists);
    EXPECT_EQ(lists.objectsList.size(), 300u);
}

TEST(ProjectLists, ListsSurviveASaveAndLoad) {
    // A short list, and one of exactly the 300 lines the table has rows for: its end mark takes
    // row 300.
    std::vector<std::string> full;
    for (int i = 0; i < 300; ++i)
        full.push_back("o" + std::to_string(i));
    for (const std::vector<std::string>& objects : {std::vector<std::string>{"o1", "o2"}, full}) {
        LineTypeTable types;
        types.records[1] = "water record";
        ProjectLists lists;
        lists.parameterList = {"p1", "p2", "p3"};
        lists.objectsList = objects;
        lists.objectAssignments[1] = "o1z";
        ListTable t = assembleListTable(types, lists);
        LineTypeTable readTypes;
        ProjectLists readLists;
        // Runs the whole chain: assemble the table, write bytes, parse them back and take the
        // table apart again.
        takeListTable(*parseListFile(*listFileBytes(t)), readTypes, readLists);
        EXPECT_EQ(readTypes.records, types.records);
        EXPECT_EQ(readLists, lists);
        EXPECT_EQ(readLists.objectsList, objects);
    }
}

} // namespace
} // namespace varnock
