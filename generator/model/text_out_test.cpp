#include "generator/model/text_out.h"

#include "generator/model/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace varnock {
namespace {

// Writes well past two buffers' worth through every way in: short appends, single characters,
// formatting in place, and one piece longer than the buffer. Returns the text it should give.
std::string writeMixed(TextOut& out) {
    std::string expected;
    const std::string longPiece(TextOut::kBufferBytes + 12345, 'L');
    for (int k = 0; k < 60000; ++k) {
        const std::string line = "LWMPoint " + std::to_string(k) + ",";
        out += line;
        out += 'x';
        char* at = out.room(8);
        at = std::fill_n(at, 3, 'r');
        out.commit(at);
        out += std::string_view("\r\n");
        expected += line + "xrrr\r\n";
        if (k == 30000) {
            out += longPiece;
            expected += longPiece;
        }
    }
    EXPECT_EQ(out.size(), expected.size());
    return expected;
}

TEST(TextOut, StringAndFileReceiveEveryByteInOrder) {
    std::string gathered;
    std::string expected;
    {
        StringTextOut out(gathered);
        expected = writeMixed(out);
    }
    EXPECT_EQ(gathered, expected);

    test::TempFolder folder;
    const std::filesystem::path path = folder.path() / "out_VTP.asm";
    FileTextOut file(path);
    EXPECT_EQ(writeMixed(file), expected);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(test::fileText(path), expected);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextOut, FileIsReplacedOnlyByACommittedWrite) {
    test::TempFolder folder;
    const std::filesystem::path path = folder.write("old_LWM.asm", "old text");
    {
        FileTextOut abandoned(path);
        abandoned += std::string(3 * TextOut::kBufferBytes, 'n');
    }
    EXPECT_EQ(test::fileText(path), "old text");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    FileTextOut nowhere(folder.path() / "missing" / "x_LWM.asm");
    nowhere += std::string_view("text");
    EXPECT_FALSE(nowhere.commit());

    FileTextOut replacing(path);
    replacing += std::string_view("new text");
    ASSERT_TRUE(replacing.commit());
    EXPECT_EQ(test::fileText(path), "new text");
}

} // namespace
} // namespace varnock
