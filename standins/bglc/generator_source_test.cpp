// Sources written the way the generator writes them: CR LF, blanks before macros and numbers,
// "0,dy" without a blank, "trim" in the class position, the VTP bounds at the 180th meridian.

#include "standins/bglc/assembler.h"
#include "standins/bglc/test_bgl.h"

#include <gtest/gtest.h>

namespace bglc::test {
namespace {

// Inserts a CR before every LF, so "a\nb" becomes "a\r\nb" and the raw strings below reach the
// assembler as CR LF text.
std::string crlf(const std::string& text)
{
    std::string s;
    for (char c : text) {
        if (c == '\n')
            s += '\r';
        s += c;
    }
    return s;
}

// The test appends generated polygons between kLwm and kLwmEnd, so the second data area, which
// starts at datamark_1, ends only where kLwmEnd places datamark_2.
const char* kLwm = R"(    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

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
)";

// The cell-id EQUs come after the data and before the index that names them; the index gives cell
// 400 the data from datamark_0 to datamark_1, and cell 401 the data from datamark_1 to datamark_2.
const char* kLwmEnd = R"(
  datamark_2     label  word


   Cell_400_120  EQU LWMCellID  0,0,3,400,120
   Cell_401_120  EQU LWMCellID  0,0,3,401,120

     LWMIndexStart  label word

  LWMIndexHeader  2,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_400_120,LWMStart,datamark_0,datamark_1
  LWMIndexEntry  Cell_401_120,LWMStart,datamark_1,datamark_2
  LWMEnd  label  word
)";

TEST(GeneratorSource, LwmFileAssemblesCellByCell)
{
    // The Ex polygon is followed by 65 LWMPoint lines, (0,0) to (64,64), and then by six 3-point
    // LWMPoly2 polygons whose first point line carries extra indentation.
    std::string polygons = "   LWMPoly2Ex   63,0,1,-5,0, 2\n";
    for (int k = 0; k < 65; ++k)
        polygons += "        LWMPoint  " + std::to_string(k) + "," + std::to_string(k) + "\n";
    for (int i = 0; i < 6; ++i)
        polygons += "   LWMPoly2  3,0,0, 0,0\n" + std::string(3, ' ') + "     LWMPoint  9,9\n"
                    "        LWMPoint  9,9\n        LWMPoint  9,9\n";
    // readFileFromDisk serves the two includes; the file must assemble with no diagnostics at all,
    // not even warnings.
    AssemblyResult r = assemble("w/o_LWM.asm", crlf(kLwm + polygons + kLwmEnd), readFileFromDisk);
    ASSERT_TRUE(r.ok) << (r.diagnostics.empty() ? "" : r.diagnostics[0].text());
    EXPECT_TRUE(r.diagnostics.empty());

    Section s = readSection(r.bytes, false);
    EXPECT_EQ(s.version, 0x201u);
    ASSERT_EQ(s.blocks.size(), 2u);
    // LWMCellID 0,0,3,400,120 packs as 3<<10 | 400<<12 | 120<<22; column 401 adds one more 1<<12.
    EXPECT_EQ(s.cellIds[0], 0x1E190C00u);
    EXPECT_EQ(s.cellIds[1], 0x1E191C00u);
    EXPECT_EQ(s.blocks[0], (Bytes{0x39, 0x29, 0x03, 0x0C, 0x00, 0x00, 1, 1, 255, 1, 255, 255}));
    // Group of 7 + 0 in LOD13 column 31, row 0, then the 65-point land polygon's header.
    ASSERT_EQ(s.blocks[1].size(), 3u + 5u + 65u * 2u + 6u * (4u + 6u));
    // The size counts two bytes per point, 130 for the 65 points, and for each of the six small
    // polygons 4 bytes plus 3 points; only the first nine bytes are compared exactly.
    EXPECT_EQ(Bytes(s.blocks[1].begin(), s.blocks[1].begin() + 9),
              (Bytes{0xFF, 0x07, 0x00, 0xBF, 0xFB, 0xFF, 0x00, 0x02, 0x00}));
}

// BGLHeader's east bound of 181 lies past the 180th meridian, and the VTPPolyCount line ends in a
// blank; a texture list follows the index.
const char* kVtp = R"(include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 181,-179, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  6, 1, 0
VTPWidePoint  4100, 1,  4200, 0
VTPWidePointWidth 1
VTPWidePoint  4101, 1,  4201, 0
VTPWidePointWidth  8
VTPWidePoint  4150, 1,  4250, 0
VTPWidePointWidth  8
VTPWidePoint  4200, 0,  4300, 0
VTPWidePoint  4249, 0,  4349, 0
VTPWidePoint  4250, 1,  4350, 0
VTPWidePointWidth 0


;*******************  BRIDGE  *************************
VTPDataArea 1, 1, 2, 6
VTPLayer 7, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  1, 0
VTPPolyCount 1, 0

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

TEST(GeneratorSource, VtpFileWithRoadAndBridgeAssemblesWithTheEastBoundClamped)
{
    AssemblyResult r = assemble("w/o_VTP.asm", crlf(kVtp), readFileFromDisk);
    ASSERT_TRUE(r.ok) << (r.diagnostics.empty() ? "" : r.diagnostics[0].text());
    ASSERT_EQ(r.diagnostics.size(), 1u);
    EXPECT_EQ(r.diagnostics[0].text().rfind("w/o_VTP.asm:4: warning: east bound 181", 0), 0u);
    // The bound field read at offset 0x0A holds the clamped value 0x7FFFFFFF.
    EXPECT_EQ(u32(r.bytes, 0x0A), 0x7FFFFFFFu);

    Section s = readSection(r.bytes, true);
    ASSERT_EQ(s.blocks.size(), 1u);
    // VTPCellID 0, 400, 120 packs as 400<<12 | 120<<22 with a zero value field.
    EXPECT_EQ(s.cellIds[0], 0x1E190000u);
    const Bytes expected = {
        0x21, 0x00, 0x05, 0x01, 0x00, 0x01, 0x26, 0x04, 0x50, 0x34, 0x08, 0x01, 0x05, 0xD0, 0x34, 0x08,
        0x08, 0x36, 0x50, 0x4D, 0x08, 0x08, 0x68, 0x10, 0x66, 0x08, 0x99, 0x90, 0x7E, 0x08, 0x9A, 0x50,
        0x7F, 0x08, 0x00, 0xA1, 0x30, 0x07, 0x01, 0x01, 0x01, 0x24, 0x88, 0x53, 0xF6, 0x69, 0x20, 0x02,
        0x20, 0x00, 0x58, 0x82, 0xFD, 0x02, 0x20, 0x00};
    EXPECT_EQ(s.blocks[0], expected);
    // The two VTPTextureListEntry lines give the count of 2.
    EXPECT_EQ(s.textureCount, 2u);
    EXPECT_EQ(s.textureList, (Bytes{0, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, '1', '0', '1', '2', 0, 2, 4,
                                    '1', '2', '1', '1', 0, 2, 4}));
}

} // namespace
} // namespace bglc::test
