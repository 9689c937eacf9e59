// Dynamic-scenery sources: data words and path commands assembled into the dynamic layout, the
// labels they name checked, and dyn_header.inc found beside the program.

#include "standins/bglc/assembler.h"
#include "standins/bglc/test_bgl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace bglc::test {
namespace {

// Reads the header from the source tree as raw bytes; a file that cannot be opened yields an empty
// string, not an error.
std::string shippedHeader()
{
    std::ifstream in(std::string(VT_SOURCE_DIR) + "/standins/bglc/dyn_header.inc", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped dyn_header.inc, found only in the program's folder "prog".
AssemblyResult assembleDynamic(const std::string& text)
{
    // Only "prog/dyn_header.inc" is answered, so the include can resolve only through the search
    // folder passed below, and every other path, including one beside the source, reads as
    // missing.
    FileReader reader = [](const std::string& path) -> std::optional<std::string> {
        if (path == "prog/dyn_header.inc")
            return shippedHeader();
        return std::nullopt;
    };
    // The source path lies in dynamic_objects, so every diagnostic names that file, and an include
    // file beside it is what the third test expects to be tried first.
    return assemble("dynamic_objects/created_path_0_0.asm", text, reader, {"prog"});
}

// Joins all diagnostics one per line, so a failing assertion shows every message, not just the
// first.
std::string diagnostics(const AssemblyResult& r)
{
    std::string s;
    for (const Diagnostic& d : r.diagnostics)
        s += d.text() + "\n";
    return s;
}

// Lines end in CR LF as the generator writes them; replaced() keeps each line break, so the line
// numbers the error cases expect (DCALL on 13, SET_LLA on 14, SET_HEADING on 15) still hold after
// an edit.
const std::string kSource = "include dyn_header.inc\r\n"
                            "data_base   label   word\r\n"
                            "dw  1, -2           ;00\r\n"
                            "dd  dyn_path_data - data_base   ;82 DYNAMIC OBJECT PATHS\r\n"
                            "dyn_path_data   label   word\r\n"
                            "rel_base = dyn_path_data\r\n"
                            "LATBAND_REL  10,  20, dyn_data_1\r\n"
                            "EOL\r\n"
                            "dyn_data_1  label   word\r\n"
                            "FE_DYNAMIC_HEADER  20,  10,65535,-32768, dynamic_end\r\n"
                            "    ANTI_COLLISION_OFF TRUE\r\n"
                            "  MOVE_XYZ 3, -1,0, 2\r\n"
                            "    DCALL dyn_data_1\r\n"
                            "  SET_LLA -1, 2, 2147483648, 4,  2.5, 0\r\n"
                            "  SET_HEADING  32768\r\n"
                            "  ADD_OBJECT MODEL_car,dyn_data_1, 00110000b\r\n"
                            " DYN_EOF\r\n"
                            "dynamic_end label   word\r\n";

TEST(AssemblerDynamic, CommandsPackIntoTheDynamicLayout)
{
    const AssemblyResult r = assembleDynamic(kSource);
    ASSERT_TRUE(r.ok) << diagnostics(r);
    EXPECT_TRUE(r.dynamic);
    // The offsets in the comments follow from the label positions: the data is 85 bytes after the
    // 12-byte header, dyn_data_1 starts at data offset 18, which is 10 past rel_base at 8, and
    // dynamic_end at 85 is 67 past dyn_data_1.
    const Bytes expected = {
        'V', 'D', 'Y', 'N', 1, 0, 0, 0, 85, 0, 0, 0,           // magic, version, data size
        0x01, 0x00, 0xFE, 0xFF,                                // dw 1, -2
        0x08, 0x00, 0x00, 0x00,                                // dd: dyn_path_data lies at 8
        0x01, 10, 0, 20, 0, 10, 0, 0, 0,                       // LATBAND_REL: dyn_data_1 is 10 past rel_base
        0x00,                                                  // EOL
        0x02, 20, 0, 10, 0, 0xFF, 0xFF, 0x00, 0x80, 67, 0, 0, 0, // FE_DYNAMIC_HEADER, dynamic_end 67 on
        0x07, 0x01,                                            // ANTI_COLLISION_OFF TRUE
        0x08, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 2, 0, 0, 0, // MOVE_XYZ
        0x09, 0xE2, 0xFF, 0xFF, 0xFF,                          // DCALL 30 bytes back
        0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0x80, 4, 0, 0x00, 0x00, 0x20, 0x40, 0, // SET_LLA
        0x0C, 0x00, 0x80,                                      // SET_HEADING
        0x06, 0x01, 0x00, 0xA0, 0xC0, 0xC8, 0xFF, 0xFF, 0xFF, 0x30, // ADD_OBJECT MODEL_car, 56 bytes back
        0x0D,                                                  // DYN_EOF
    };
    // The whole image is compared, so a macro that emits one byte too many or too few shifts every
    // later label and fails here.
    EXPECT_EQ(r.bytes, expected);
}

// Only the first occurrence is replaced; a search text that is absent trips the EXPECT_NE and
// returns the text unchanged, so that case then also fails because the source still assembles.
std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

TEST(AssemblerDynamic, LabelsMacrosAndFieldsAreCheckedAtTheirLine)
{
    // Each case gives the edit, the source line the first diagnostic must blame, and a fragment
    // its message must contain.
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"undefined label", replaced(kSource, "DCALL dyn_data_1", "DCALL spawn9"), 13, "undefined label spawn9"},
        {"an EQU where a label belongs", replaced(kSource, "DCALL dyn_data_1", "DCALL TRUE"), 13, "TRUE is an EQU"},
        {"a number where a label belongs", replaced(kSource, "DCALL dyn_data_1", "DCALL 12"), 13, "must be a label"},
        {"heading beyond 16 bits", replaced(kSource, "SET_HEADING  32768", "SET_HEADING 70000"), 15,
         "heading 70000 does not fit"},
        {"latitude beyond the pole", replaced(kSource, "SET_LLA -1,", "SET_LLA 10001751,"), 14, "latitude word"},
        {"bands the wrong way round", replaced(kSource, "LATBAND_REL  10,  20", "LATBAND_REL  20,  10"), 7,
         "north band 10 lies south of its south band 20"},
        {"no rel_base", replaced(kSource, "rel_base = dyn_path_data", ""), 7, "counts from rel_base"},
        {"flag not 0 or 1", replaced(kSource, "ANTI_COLLISION_OFF TRUE", "ANTI_COLLISION_OFF 2"), 11, "flag"},
        {"unknown model", replaced(kSource, "MODEL_car", "MODEL_zeppelin"), 16, "undefined symbol MODEL_zeppelin"},
        {"a terrain macro", replaced(kSource, " DYN_EOF", " LWMPoint 1, 2"), 17, "belongs to terrain sources"},
        {"too few arguments", replaced(kSource, "  MOVE_XYZ 3, -1,0, 2", "  MOVE_XYZ 3, -1"), 12,
         "MOVE_XYZ takes 4 arguments"},
        {"bad binary number", replaced(kSource, "00110000b", "00120000b"), 16, "cannot read the number"},
        {"no include file", replaced(kSource, "dyn_header.inc", "dyn_missing.inc"), 1,
         "cannot read the include file dynamic_objects/dyn_missing.inc"},
    };
    // Every case must fail with no bytes at all, never a partial image; the missing-include case
    // expects the path beside the source in its message even though prog is searched as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AssemblyResult r = assembleDynamic(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.empty());
        ASSERT_FALSE(r.diagnostics.empty());
        const std::string expected = "dynamic_objects/created_path_0_0.asm:" + std::to_string(c.line) + ": ";
        // rfind(prefix, 0) returns 0 only when the text starts with the prefix, so this checks the
        // file and line exactly, while the message fragment may appear anywhere.
        EXPECT_EQ(r.diagnostics[0].text().rfind(expected, 0), 0u) << diagnostics(r);
        EXPECT_NE(r.diagnostics[0].message.find(c.message), std::string::npos) << diagnostics(r);
    }
}

// Both places offer dyn_header.inc; the copy beside the source must win, since the prog copy is
// not valid source and reading it would make the assembly fail.
TEST(AssemblerDynamic, AnIncludeBesideTheSourceComesFirst)
{
    FileReader reader = [](const std::string& path) -> std::optional<std::string> {
        if (path == "dynamic_objects/dyn_header.inc")
            return "TRUE EQU 1\nMODEL_car EQU 5\n";
        if (path == "prog/dyn_header.inc")
            return "this file is not read\n";
        return std::nullopt;
    };
    const AssemblyResult r = assemble("dynamic_objects/created_path_0_0.asm", kSource, reader, {"prog"});
    ASSERT_TRUE(r.ok) << diagnostics(r);
    // Offset 12 skips the file header; counting the bytes expected in the first test, data offset
    // 75 is the byte right after the ADD_OBJECT opcode.
    EXPECT_EQ(r.bytes.at(12 + 75), 5) << "MODEL_car as the source's own header defines it";
}

} // namespace
} // namespace bglc::test
