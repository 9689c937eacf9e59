/*
 * Tests NameTable and the read and write answers, each in a fresh temporary folder that Folder
 * makes with mkdtemp and deletes on destruction. The tests check that names share a number
 * ignoring case, that references are counted and freed numbers are reused, and that a second
 * NameTable on the same folder sees the same file. They also check that parseTable drops damaged
 * lines, that reads return negative atom numbers, and that writes are accepted only from
 * well-formed atom text.
 */
#include "standins/fs9/name_table.h"

#include "standins/fs9/aircraft_values.h"
#include "standins/fs9/fs_connect_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs9 {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "fs9_table_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

TEST(NameTable, NamesShareANumberIgnoringCaseAndFreedNumbersReturn) {
    Folder folder;
    NameTable atoms(folder.path, "atoms");
    const std::uint16_t a = atoms.add("FDSConnection:Call:1F:1");
    EXPECT_EQ(a, 0xC000);
    EXPECT_EQ(atoms.add("fdsconnection:call:1f:1"), a);
    const std::uint16_t b = atoms.add("other");
    EXPECT_EQ(b, 0xC001);
    atoms.release(a);
    EXPECT_EQ(atoms.text(a), "FDSConnection:Call:1F:1"); // one reference left
    atoms.release(a);
    EXPECT_FALSE(atoms.text(a));
    // The second release freed 0xC000, so it is again the lowest free number, while 0xC001 still
    // belongs to "other".
    EXPECT_EQ(atoms.add("third"), 0xC000);
    // Another process sees the same table through the file.
    EXPECT_EQ(NameTable(folder.path, "atoms").text(b), "other");
    // The empty string, 256 bytes, and text with a control character each fail isValidName.
    for (const std::string& wrong : {std::string(), std::string(256, 'x'), std::string("a\nb")})
        EXPECT_EQ(atoms.add(wrong), 0);

    // A registered message is only looked up when it exists: its entry stays as it was.
    NameTable messages(folder.path, "messages");
    EXPECT_EQ(messages.add("WM_FSCONNECT", false), 0xC000);
    EXPECT_EQ(messages.add("wm_fsconnect", false), 0xC000);
    std::ifstream table(folder.path / "messages");
    // Uncounted lookups keep the count at 1 and the first spelling.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(table), {}), "C000 1 WM_FSCONNECT\n");
}

TEST(NameTable, DamagedLinesAreDropped) {
    const std::vector<NameTable::Entry> entries =
        parseTable("C000 1 good\nC001 0 no references\n0001 1 too low\nC00G 1 not hex\nC002 1\nC003 2 a b\n"
                   "C000 1 same number\nbroken\n");
    // Of the eight lines only the first and the C003 line survive; the zero count, low id, non-hex
    // digit, missing text, repeated number and field-less line are all dropped.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "good");
    EXPECT_EQ(entries[1].id, 0xC003);
    EXPECT_EQ(entries[1].count, 2u);
    EXPECT_EQ(entries[1].text, "a b");
}

TEST(FsConnectService, AnswersReadsWithAnAtomAndTakesWritesFromOne) {
    Folder folder;
    NameTable atoms(folder.path, "atoms");
    std::ostringstream log;
    AircraftValues values({45.0, -90.0, 0.0, 0.0}, log);

    const std::int64_t answer = answerFsConnect(1, kLatitudeVariable, values, atoms);
    // Atom numbers start at 0xC000, so the sign-extended answer is negative, and casting it back
    // to 16 bits recovers the atom.
    ASSERT_LT(answer, 0);
    const auto text = atoms.text(static_cast<std::uint16_t>(answer));
    // 45 degrees: 5000875.0 as a double, 0x415313AAC0000000, low byte first.
    EXPECT_EQ(text, "VAR:00000047000000C0AA135341");
    // Variable 0x49 is expected to go unserved, which gives 0.
    EXPECT_EQ(answerFsConnect(1, 0x49, values, atoms), 0);

    const std::uint16_t write = atoms.add("0000006B5A00000000000000");
    EXPECT_EQ(answerFsConnect(6, write, values, atoms), 1);
    EXPECT_EQ(log.str(), "FSConnect write 0x6B 0x0000005A NAV1 course 90\n");
    for (const char* wrong :
         {"0000006B5A000000000000", "0000006B5A0000000000000G", "000000705A00000000000000"})
        EXPECT_EQ(answerFsConnect(6, atoms.add(wrong), values, atoms), 0) << wrong;
    // 0xBFFF names no atom, so the text lookup finds nothing.
    EXPECT_EQ(answerFsConnect(6, 0xBFFF, values, atoms), 0);
    // wParam 2 is neither the read nor the write request.
    EXPECT_EQ(answerFsConnect(2, write, values, atoms), 0);
}

} // namespace
} // namespace fs9
