// Sources assembled by bglc.exe, opened by the viewer, exported and assembled again. Every pass
// must keep the cell blocks and the texture list byte for byte, and the exported text from the
// file-header line on must not change between passes. The hand-written sources cover every record
// kind of the three LWM versions and of VTP; they are written the way the export writes, so the
// first export must also give back their macro lines value for value.

#include "tests/round_trip.h"

#include "viewer/reader/bgl_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace round_trip {
namespace {

// One cell of a hand-written source. The body is pasted between the cell's start and end labels as
// it stands, so it must end in a newline or be empty. An empty body gives a cell with no records,
// as in the third lwm256 cell.
struct Cell {
    std::string id; // the arguments of LWMCellID or VTPCellID
    std::string body;
};

// Writes the cells and then the index over them. kind is "LWM" or "VTP"; any other text is handled
// like "VTP" for the start label and the header's extra argument. Each cell k gets three labels,
// CELLSTART_k, CellID_k and CELLEND_k, with k zero-padded to six digits, so cell 2 uses "000002".
// The index header carries the cell count, and each cell gets one entry naming its id, the data
// start label and its own start and end labels.
std::string cellsAndIndex(const std::vector<Cell>& cells, const std::string& kind) {
    std::string s;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        char label[24];
        // 24 bytes hold any size_t value in decimal with its terminator.
        std::snprintf(label, sizeof label, "%06zu", k);
        s += "\nCELLSTART_" + std::string(label) + "\tlabel word\nCellID_" + label + "\tEQU " + kind + "CellID " +
             cells[k].id + "\n" + cells[k].body + "CELLEND_" + label + "\tlabel word\n";
    }
    // LWM entries count from LWMStart, which lwmSource writes before the cells. VTP entries count
    // from VTPDataStart, the last label of kVtpHead.
    const std::string start = kind == "LWM" ? "LWMStart" : "VTPDataStart";
    // Only the VTP index header takes a third argument. With two VTP cells this line reads
    // "\tVTPIndexHeader\t2, VTPIndexData, VTPDataStart".
    s += "\n" + kind + "IndexStart\tlabel word\n\t" + kind + "IndexHeader\t" + std::to_string(cells.size()) + ", " +
         kind + "IndexData" + (kind == "LWM" ? "" : ", VTPDataStart") + "\n" + kind + "IndexData\tlabel word\n";
    for (std::size_t k = 0; k < cells.size(); ++k) {
        char label[24];
        std::snprintf(label, sizeof label, "%06zu", k);
        s += "\t" + kind + "IndexEntry\tCellID_" + label + ", " + start + ", CELLSTART_" + label + ", CELLEND_" +
             label + "\n";
    }
    // The closing label is LWMEnd or VTPEnd, the name both file headers give as their last
    // argument.
    return s + kind + "End\tlabel word\n";
}

// The header lines are fixed: the includes, the four class constants that cell bodies and ids use,
// and BGLHeader naming LWMHeader. Only the LWMFileHeader version varies, and the sources pass 256,
// 513 and 768. LWMStart follows directly, ahead of the cells.
std::string lwmSource(int version, const std::vector<Cell>& cells) {
    return "include TDFMacros.inc\ninclude TDFHeaders.inc\n\n"
           "_Water_\tEQU 0\n_Land_\tEQU 1\n_Flatten_\tEQU 2\n_Transparent_\tEQU 3\n\n"
           "BGLHeader\t47,45,9,7, LWMHeader, TerrainHeaderStart\nLWMHeader\tlabel word\n"
           "\tLWMFileHeader\t" +
           std::to_string(version) + ", LWMIndexStart, LWMStart, LWMEnd\n\nLWMStart\tlabel word\n" +
           cellsAndIndex(cells, "LWM");
}

// n point lines with coordinates spread over the whole byte range; version 768 adds edge flags.
std::string lwmPoints(int n, bool v300 = false) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Both multipliers are odd, so 256 consecutive points take every x value once. Point 3
        // gives x = 111 and y = 255 - 273 % 256 = 238.
        const std::string xy = std::to_string(i * 37 % 256) + ", " + std::to_string((255 - i * 91 % 256));
        // The third value of a LWMPoint3 line is 1 for points 0, 3, 6 and so on, and 0 for the
        // rest.
        s += v300 ? "\t\tLWMPoint3\t" + xy + ", " + std::to_string(i % 3 == 0 ? 1 : 0) + "\n" : "\t\tLWMPoint\t" + xy + "\n";
    }
    return s;
}

// n of zero or less gives an empty string.
std::string repeat(int n, const std::string& text) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += text;
    return s;
}

// One source to assemble: name serves as the file name and the trace label, and text is the whole
// file.
struct Source {
    const char* name;
    std::string text;
    std::vector<int> polygons; // per cell, as written
};

// One source per LWM version, with the expected polygon counts traced from the bodies. In lwm256
// the first cell has one LWMPoly1, one LWMPoly1Ex and 8 repeated LWMPoly1, which makes 10; its
// other two cells draw nothing. lwm513 has 1 + 1 + 6 = 8, and lwm768 has 3 + 10 = 13. After each
// Ex header come 63 plus its last argument point lines: 65, 318 and 64.
std::vector<Source> lwmSources() {
    return {
        {"lwm256",
         lwmSource(256, {{"0, 0, _Water_, 400, 120",
                          "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n"
                          "\tLWMDataAreaFill2x2\t0, _Land_, 0, 1, 1, 0, 2\n"
                          "\tLWMDataAreaFill4x4\t0, _Flatten_, 0, 1, 2, 0, 1\n"
                          "\tLWMDataAreaFill8x8\t0, _Transparent_, 0, 1, 3, 0, 0\n"
                          "\tLWMDataAreaFill16x16\t0, _Water_, 0, 1, 1, 0, 1\n"
                          "\tLWMDataAreaFill32x32\t0, _Land_, 0, 1, 0, 0, 0\n"
                          "\tLWMDataAreaDrawPolygons\t2,1,1,5,6\n"
                          "\tLWMPoly1\t3, 1, _Land_\n" +
                              lwmPoints(3) + "\tLWMPoly1Ex\t63, 0, _Water_, 2\n" + lwmPoints(65) +
                              "\tLWMDataAreaDrawPolygonsEx\t7,2,0,31,31,1\n" +
                              repeat(8, "\tLWMPoly1\t1, 0, _Water_\n" + lwmPoints(1))},
                         {"3, 1, _Land_, 401, 120", "\tLWMDataAreaFill32x32\t0, _Land_, 0, 1, 0, 0, 0\n"},
                         {"0, 0, _Transparent_, 405, 121", ""}}),
         {10, 0, 0}},
        {"lwm513",
         lwmSource(513, {{"0, 0, _Water_, 400, 120",
                          "\tLWMDataAreaFill1x1\t0, _Water_, 1, 0, 0\n\t\tLWMDataAreaHeight\t12, 0\n"
                          "\tLWMDataAreaFill4x4\t0, _Flatten_, 0, 1, 2, 0, 1\n\t\tLWMDataAreaHeight\t-9999, 255\n"
                          "\tLWMDataAreaFill2x2\t0, _Land_, 0, 1, 15, 0, 15\n"
                          "\tLWMDataAreaFill8x8\t0, _Transparent_, 0, 1, 3, 0, 3\n"
                          "\tLWMDataAreaDrawPolygons\t1,0,0,7,9\n"
                          "\tLWMPoly2\t4, 1, _Water_, -32768, 7\n" +
                              lwmPoints(4) + "\tLWMDataAreaDrawPolygonsEx\t7,3,1,0,31,0\n" +
                              "\tLWMPoly2Ex\t63, 0, _Land_, 32767, 200, 255\n" + lwmPoints(318) +
                              repeat(6, "\tLWMPoly2\t2, 0, _Land_, 5, 1\n" + lwmPoints(2))}}),
         {8}},
        {"lwm768",
         lwmSource(768, {{"0, 0, _Flatten_, 402, 122",
                          "\tLWMDataAreaFill1x1\t0, _Flatten_, 1, 31, 31\n\t\tLWMDataAreaHeight\t300, 2\n"
                          "\n\tLWMDataAreaDrawPolygons\t3,_Land_,0,10,20\n"
                          "\tLWMPoly3\t3, 0, _Land_, 100, 1, -100, 2\n" +
                              lwmPoints(3, true) + "\tLWMPoly3\t0, 1, _Water_, 0, 0, 0, 0\n" +
                              "\tLWMPoly3Ex\t63, 1, _Water_, -9999, 0, 12, 3, 1\n" + lwmPoints(64, true) +
                              "\n\tLWMDataAreaDrawPolygonsEx\t7,_Transparent_,1,4,4,3\n" +
                              repeat(10, "\tLWMPoly3\t1, 0, _Land_, 1, 1, 1, 1\n" + lwmPoints(1, true))},
                         {"1, 1, _Water_, 403, 122",
                          "\tLWMDataAreaFill16x16\t0, _Water_, 0, 1, 1, 0, 0\n\t\tLWMDataAreaHeight\t0, 0\n"}}),
         {13, 0}},
    };
}

// The VTP source up to VTPDataStart. It holds a texture list of three entries, matching the
// header's count of 3. Each entry names the name block's start label and one name's start and end
// labels. The last name carries an extra BYTE line after its type.
const char* kVtpHead = R"(include TDFHeaders.inc
include TDFMacros.inc

_UseWidth_	EQU 1
_IsLine_	EQU 1
_IsFan_	EQU 0
_IsStrip_	EQU 1
_Method1_	EQU 0
_Method2_	EQU 1

BGLHeader	47,45,9,7, TerrainHeaderStart, VTPHeader
VTPHeader	label word
	VTPFileHeader	256, VTPIndexStart, VTPTexStart, VTPEnd

VTPTexStart	label word

	VTPTextureListHeader	3,VTPTexListStart, VTPTexNameStart, VTPTexNameEnd

VTPTexListStart	label word
	VTPTextureListEntry	VTPTexNameStart, VTPTexName0, VTPTexName1
	VTPTextureListEntry	VTPTexNameStart, VTPTexName1, VTPTexName2
	VTPTextureListEntry	VTPTexNameStart, VTPTexName2, VTPTexName3
VTPTexNameStart	label word
VTPTexName0	label word
	VTPTextureName	"1012"
VTPTexName1	label word
	VTPTextureName	"1211road"
	VTPTextureType	2, 0, 0, 4
VTPTexName2	label word
	VTPTextureName	"stream"
	VTPTextureType	5, 1, 1, 7
	BYTE	"second",0
VTPTexName3	label word
VTPTexNameEnd	label word

VTPDataStart	label word
)";

// Point i gets x = i*53 % 256, y = i*29 % 256 and then 255 - i and i. All four values stay within
// 0 to 255 for up to 256 points; xyuv(65) is the largest call.
std::string xyuv(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\t\tVTPPointXYUV\t" + std::to_string(i * 53 % 256) + ", " + std::to_string(i * 29 % 256) + ", " +
             std::to_string(255 - i) + ", " + std::to_string(i) + "\n";
    return s;
}

// A wide point followed by its children; the first child carries a width byte.
std::string widePoint(int x, int y, int children) {
    // The width byte is x % 256, so x = 4845 gives 237. A point with no children still writes its
    // own width line.
    std::string s = "\tVTPWidePoint\t" + std::to_string(x) + ", _UseWidth_, " + std::to_string(y) + ", " +
                    std::to_string(children) + "\n\t\tVTPWidePointWidth\t" + std::to_string(x % 256) + "\n";
    for (int c = 0; c < children; ++c) {
        // For child c the first value is c*300 - 1024 and the third is 1023 - c*311. The seventh
        // child (c = 6) gets 776 and -843.
        s += "\t\tVTPChildPoint\t" + std::to_string(c * 300 - 1024) + ", 0, " + std::to_string(1023 - c * 311) + ", " +
             (c == 0 ? "_UseWidth_\n\t\t\tVTPWidePointWidth\t8\n" : "0\n");
    }
    return s;
}

Source vtpSource() {
    // The first texture id draws a strip and a fan of 3 points each. The second draws one strip of
    // 63 + 2 = 65 points. That makes 3 polygons.
    const std::string method1 =
        "\tVTPDataArea\t1, _Method1_, 3, 4\n\tVTPLayer\t5, 1\n\tVTPNumTexturesInLayer\t2, 0\n"
        "\tVTPTextureId\t0, 1\n\tVTPPolyCount\t2, 0\n"
        "\n\tVTPPolyMethod1\t3, _IsStrip_, 0\n" +
        xyuv(3) + "\n\tVTPPolyMethod1\t3, _IsFan_, 1\n" + xyuv(3) +
        "\tVTPTextureId\t1, 0\n\tVTPPolyCount\t1, 0\n"
        "\n\tVTPPolyMethod1\t63, _IsStrip_, 1\n\t\tVTPPolyMethod1Ex\t2\t; Total = 65\n" +
        xyuv(65);
    // The polygons under this data area: 1 fan, 1 line of one wide point with 2 children, and 1
    // line of 32 points made of four wide points of 1 + 7 points each. Then come 1 line of a
    // 4-point wide point and 257 empty fans. That gives 261, the total its count lines note. The
    // closing layer has no textures.
    const std::string method2 =
        "\tVTPDataArea\t2, _Method2_, 0, 0\n\tVTPLayer\t7, 0\n\tVTPNumTexturesInLayer\t1, 1\n"
        "\tVTPTextureId\t2, 0\n\tVTPPolyCount\t5, 1\n\tVTPPolyCountEx\t2\t; Total = 261\n"
        "\n\tVTPPolyMethod2\t3, _IsFan_, 0\n"
        "\t\tVTPPointXY2\t4080, 4080\n\t\tVTPPointXY2\t12240, 4080\n\t\tVTPPointXY2\t0, 65535\n"
        "\n\tVTPPolyMethod2\t3, _IsLine_, 0\n" +
        widePoint(4845, 4079, 2) + "\n\tVTPPolyMethod2\t31, _IsLine_, 0\n\t\tVTPPolyMethod2Ex\t1\t; Total = 32\n" +
        widePoint(5000, 5100, 7) + widePoint(16383, 0, 7) + widePoint(0, 16383, 7) + widePoint(9000, 9000, 7) +
        // A wide point's children are read whole, past the line's count of 2.
        "\n\tVTPPolyMethod2\t2, _IsLine_, 0\n" + widePoint(6000, 6000, 3) +
        repeat(257, "\n\tVTPPolyMethod2\t0, _IsFan_, 0\n") + "\tVTPLayer\t127, 1\n\tVTPNumTexturesInLayer\t0, 0\n";
    // 331 points, matching 31 + 300 from the Ex line. They step 24 from (4080, 12240), and the
    // last is (12000, 4320).
    std::string fan;
    for (int i = 0; i < 331; ++i)
        fan += "\t\tVTPPointXY2\t" + std::to_string(4080 + i * 24) + ", " + std::to_string(12240 - i * 24) + "\n";
    // Two data areas. Nothing follows the first, and the second holds one fan of 331 points.
    const std::string secondCell = "\tVTPDataArea\t0, _Method1_, 31, 31\n"
                                   "\tVTPDataArea\t1, _Method2_, 31, 0\n\tVTPLayer\t1, 0\n\tVTPNumTexturesInLayer\t1, 0\n"
                                   "\tVTPTextureId\t127, 1\n\tVTPPolyCount\t1, 0\n"
                                   "\n\tVTPPolyMethod2\t31, _IsFan_, 0\n\t\tVTPPolyMethod2Ex\t300\t; Total = 331\n" +
                                   fan;
    // Expected counts per cell: 3 + 261 = 264 in the first cell, 1 in the second.
    return {"vtp", kVtpHead + cellsAndIndex({{"77, 400, 120", method1 + method2}, {"4095, 401, 121", secondCell}}, "VTP"),
            {264, 1}};
}

// Each test gets its own scratch folder. Both passes export under it, to "first" and to "second".
class RoundTrip : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.path() + "/" + name; }

    // Assembles a source file with bglc.exe and returns the BGL's path.
    std::string assemble(const std::string& source) {
        // The checks are non-fatal, so the BGL path is returned and the next steps still run after
        // a failed assembly.
        const ProgramRun run = runBglc(source);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        // The BGL path replaces the text after the last dot, so ".../lwm256.bgs" becomes
        // ".../lwm256.bgl".
        return source.substr(0, source.rfind('.')) + ".bgl";
    }

    // source -> bglc -> open -> export -> bglc -> open -> export; returns both passes.
    std::pair<Pass, Pass> twoPasses(const std::string& sourcePath) {
        // A viewer pass must find exactly one section in each BGL.
        Pass first = openAndExport(assemble(sourcePath), path("first"));
        EXPECT_EQ(first.sectionsRead, 1);
        // With no export there is nothing to assemble. The default second Pass lets the caller's
        // comparisons still run, with the failure already recorded.
        if (first.exportPath.empty()) {
            ADD_FAILURE() << "nothing exported from " << sourcePath;
            return {first, Pass{}};
        }
        // This pass assembles the first pass's export. Comparing its section with the first pass's
        // checks that the export rebuilds the same bytes.
        Pass second = openAndExport(assemble(first.exportPath), path("second"));
        EXPECT_EQ(second.sectionsRead, 1);
        return {first, second};
    }

    tarnbrook::fixture::ScratchFolder folder_;
};

TEST_F(RoundTrip, HandWrittenSourcesComeBackUnchanged) {
    // Three LWM sources and the VTP source, checked one after another in the same scratch folder.
    std::vector<Source> sources = lwmSources();
    sources.push_back(vtpSource());
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        // The ".bgs" name lets assemble find the BGL as ".bgl" beside it.
        const std::string sourcePath = path(std::string(source.name) + ".bgs");
        writeText(sourcePath, source.text);
        const auto [first, second] = twoPasses(sourcePath);

        // Counts are compared in cell order, unsorted.
        EXPECT_EQ(first.polygons, source.polygons);
        EXPECT_EQ(second.section, first.section);
        // Both header strings start with a tab, as lwmSource and kVtpHead write them.
        const std::string header = first.vtp ? "\tVTPFileHeader" : "\tLWMFileHeader";
        const std::string firstText = fromLine(first.exportText, header);
        // This assertion returns from the whole test, so the sources after a failing one go
        // unchecked.
        ASSERT_FALSE(firstText.empty());
        EXPECT_EQ(fromLine(second.exportText, header), firstText);
        // The hand-written source is cut at the same header line, so its includes and BGLHeader
        // line take no part in the comparison.
        EXPECT_EQ(macroLines(firstText), macroLines(fromLine(source.text, header)));
    }
}

// How the generator writes: CR LF, blanks before macros and numbers, "0,dy" without a blank, the
// "trim" value 3 in a group's class position, labels of its own naming, the texture list last.
// These are written by hand after its texts; the generator's own output follows further down.
std::string crlf(const std::string& text) {
    // Each LF gains a CR before it, so "a\nb" becomes "a\r\nb". A text that already has CR LF
    // would get a doubled CR.
    std::string s;
    for (char c : text) {
        if (c == '\n')
            s += '\r';
        s += c;
    }
    return s;
}

// Two cells bounded by datamark_0, datamark_1 and datamark_2. The first holds one LWMPoly2 of 3
// points. The second holds one LWMPoly2Ex of 63 + 2 = 65 points and 6 LWMPoly2 of 3 points, which
// makes 7.
std::string generatorLwm() {
    std::string polygons = "   LWMPoly2Ex   63,0,1,-5,0, 2\n";
    for (int k = 0; k < 65; ++k)
        polygons += "        LWMPoint  " + std::to_string(k) + "," + std::to_string(255 - k) + "\n";
    for (int i = 0; i < 6; ++i)
        polygons += "   LWMPoly2  3,0,0, 0,0\n        LWMPoint  9,9\n        LWMPoint  19,9\n        LWMPoint  9,19\n";
    return R"(    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 48,46,9,7,LWMHeader,TerrainHeaderStart
   LWMHeader  label  word
  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd
    LWMStart  label word
  datamark_0     label  word
  LWMDataAreaDrawPolygons 1,3,1,4,5
   LWMPoly2  3,0,0,12,0
        LWMPoint  1,1
        LWMPoint  255,1
        LWMPoint  255,255
  datamark_1     label  word
  LWMDataAreaDrawPolygonsEx 7,3,1,31,0,0
)" + polygons +
           R"(  datamark_2     label  word
   Cell_400_120  EQU LWMCellID  0,0,3,400,120
   Cell_401_120  EQU LWMCellID  0,0,3,401,120
     LWMIndexStart  label word
  LWMIndexHeader  2,LWMIndexData
  LWMIndexData  label  word
  LWMIndexEntry  Cell_400_120,LWMStart,datamark_0,datamark_1
  LWMIndexEntry  Cell_401_120,LWMStart,datamark_1,datamark_2
  LWMEnd  label  word
)";
}

// One cell between datamark_v0 and datamark_v1 with two VTPPolyMethod2 lines. The texture list of
// 2 entries follows the index.
const char* kGeneratorVtp = R"(include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 10,7, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd
VTPStart label word
datamark_v0 label word
VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 2, 0 
VTPPolyMethod2  3, 1, 0
VTPWidePoint  4100, 1,  4200, 0
VTPWidePointWidth 1
VTPWidePoint  4101, 1,  4201, 0
VTPWidePointWidth  8
VTPWidePoint  4250, 0,  4350, 0
VTPPolyMethod2 4, 1, 0
VTPWidePoint  5000, 1,  5100, 3
VTPWidePointWidth 32
VTPChildPoint 1, 0, 1, 0
VTPChildPoint  300, 0,-20, 0
VTPChildPoint   1, 0, 1, 0
datamark_v1 label word
Cellv_400_120 EQU VTPCellID 0, 400, 120
VTPIndexStart label word
VTPIndexHeader  1, VTPIndexData, VTPStart
VTPIndexData label word
VTPIndexEntry Cellv_400_120, VTPStart, datamark_v0, datamark_v1
TextureStart label word
VTPTextureListHeader 2, TextureIndexStart, TextureDataStart, TextureDataEnd
TextureIndexStart label word
VTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1
VTPTextureListEntry TextureDataStart, texturemark_1, texturemark_2
TextureDataStart label word
texturemark_0 label word
VTPTextureName "1012"
VTPTextureType 2, 0, 0, 4
texturemark_1 label word
VTPTextureName "1211"
VTPTextureType 2, 0, 0, 4
texturemark_2 label word
TextureDataEnd label word
VTPEnd label word
)";

TEST_F(RoundTrip, GeneratorStyleSourcesShowWhatWasWrittenAndExportBackToTheSameBytes) {
    // The ".asm" names differ from the hand-written ".bgs" ones; assemble only swaps the part
    // after the last dot.
    const Source sources[] = {{"o_LWM", crlf(generatorLwm()), {1, 7}}, {"o_VTP", crlf(kGeneratorVtp), {2}}};
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        const std::string sourcePath = path(std::string(source.name) + ".asm");
        writeText(sourcePath, source.text);
        const auto [first, second] = twoPasses(sourcePath);
        EXPECT_EQ(first.polygons, source.polygons);
        EXPECT_EQ(second.section, first.section);
    }
}

// The polygons the generator wrote into each cell of one of its files: cells lie between its
// datamark labels. An LWM polygon is one LWMPoly line (LWMPoly2Ex included: that is the polygon's
// extended header); a VTP polygon is one VTPPolyMethod1 or VTPPolyMethod2 line, whose Ex line
// only continues it.
std::vector<int> writtenPolygonsPerCell(const std::string& text) {
    // A datamark label line opens a new count. Lines before the first datamark are ignored. For
    // generatorLwm the counts go [0], then [1], then [1,0], then [1,7], then [1,7,0], and after
    // the pop [1,7].
    std::vector<int> cells;
    bool inCell = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Words split on whitespace, so a CR that getline leaves at the end of a CR LF line does
        // not spoil the match.
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first.rfind("datamark_", 0) == 0 && second == "label") {
            cells.push_back(0);
            inCell = true;
        } else if (inCell && (first.rfind("LWMPoly", 0) == 0 || first == "VTPPolyMethod1" || first == "VTPPolyMethod2")) {
            ++cells.back();
        }
    }
    // A text without any datamark gives an empty list, and pop_back is not reached.
    if (!cells.empty())
        cells.pop_back(); // the last label ends the last cell
    // Both sides are sorted, so only the set of counts is compared, not their order.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The generator's own output, the files its writer tests keep, through bglc.exe and the viewer:
// the viewer must see the cells and polygon counts that were written, and the export of them
// must assemble back to the same bytes.
TEST_F(RoundTrip, GeneratorOutputShowsTheCellsAndPolygonsItWrote) {
    // directory_iterator throws if the folder is missing, which fails the test.
    const std::filesystem::path testdata = std::filesystem::path(VT_SOURCE_DIR) / "generator/writers/testdata";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testdata)) {
        if (entry.path().extension() != ".asm")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        // The copy goes into the scratch folder, so bglc writes its BGL there and not beside the
        // testdata.
        const std::string text = readText(entry.path().string());
        const std::string sourcePath = path(entry.path().filename().string());
        writeText(sourcePath, text);
        const auto [first, second] = twoPasses(sourcePath);
        // The viewer's counts are sorted to match writtenPolygonsPerCell.
        std::vector<int> seen = first.polygons;
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, writtenPolygonsPerCell(text));
        EXPECT_EQ(second.section, first.section);
    }
    // Counting the files keeps an empty folder from passing with no checks at all.
    EXPECT_GT(files, 0) << "no generator output found in " << testdata;
}

} // namespace
} // namespace round_trip
