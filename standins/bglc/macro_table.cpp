/*
 * Keeps one MacroInfo per Macro, holding its source name, its argument count and the bytes it
 * emits, and looks these up either by name or by enum value. On its first call findMacro builds a
 * static table that buckets the lowercased names by length and by the low six bits of their last
 * letter. A lookup then compares the name only with the entries in its bucket. macroInfo indexes
 * kMacros directly by the enum value, so the array has to list the macros in exactly the order the
 * Macro enum declares them.
 */
#include "standins/bglc/macro_table.h"

#include "standins/bglc/line_parser.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace bglc {
namespace {

// Entries follow the Macro enum one for one, since macroInfo indexes this array by the enum value;
// a -1 count or size means any number of arguments or an argument-dependent size.
constexpr std::array kMacros = {
    MacroInfo{Macro::BGLHeader, "BGLHeader", 6, 0xA8 + 100},
    MacroInfo{Macro::LWMFileHeader, "LWMFileHeader", 4, 20},
    MacroInfo{Macro::LWMIndexHeader, "LWMIndexHeader", 2, 12},
    MacroInfo{Macro::LWMIndexEntry, "LWMIndexEntry", 4, 12},
    MacroInfo{Macro::LWMDataAreaFill1x1, "LWMDataAreaFill1x1", 5, 2},
    MacroInfo{Macro::LWMDataAreaFill2x2, "LWMDataAreaFill2x2", 7, 2},
    MacroInfo{Macro::LWMDataAreaFill4x4, "LWMDataAreaFill4x4", 7, 2},
    MacroInfo{Macro::LWMDataAreaFill8x8, "LWMDataAreaFill8x8", 7, 2},
    MacroInfo{Macro::LWMDataAreaFill16x16, "LWMDataAreaFill16x16", 7, 2},
    MacroInfo{Macro::LWMDataAreaFill32x32, "LWMDataAreaFill32x32", 7, 2},
    MacroInfo{Macro::LWMDataAreaHeight, "LWMDataAreaHeight", 2, 3},
    MacroInfo{Macro::LWMDataAreaDrawPolygons, "LWMDataAreaDrawPolygons", 5, 2},
    MacroInfo{Macro::LWMDataAreaDrawPolygonsEx, "LWMDataAreaDrawPolygonsEx", 6, 3},
    MacroInfo{Macro::LWMPoly1, "LWMPoly1", 3, 1},
    MacroInfo{Macro::LWMPoly1Ex, "LWMPoly1Ex", 4, 2},
    MacroInfo{Macro::LWMPoly2, "LWMPoly2", 5, 4},
    MacroInfo{Macro::LWMPoly2Ex, "LWMPoly2Ex", 6, 5},
    MacroInfo{Macro::LWMPoly3, "LWMPoly3", 7, 7},
    MacroInfo{Macro::LWMPoly3Ex, "LWMPoly3Ex", 8, 8},
    MacroInfo{Macro::LWMPoint, "LWMPoint", 2, 2},
    MacroInfo{Macro::LWMPoint3, "LWMPoint3", 3, 3},
    MacroInfo{Macro::VTPFileHeader, "VTPFileHeader", 4, 20},
    MacroInfo{Macro::VTPIndexHeader, "VTPIndexHeader", 3, 16},
    MacroInfo{Macro::VTPIndexEntry, "VTPIndexEntry", 4, 12},
    MacroInfo{Macro::VTPTextureListHeader, "VTPTextureListHeader", 4, 20},
    MacroInfo{Macro::VTPTextureListEntry, "VTPTextureListEntry", 3, 8},
    MacroInfo{Macro::VTPTextureName, "VTPTextureName", 1, -1},
    MacroInfo{Macro::VTPTextureType, "VTPTextureType", 4, 2},
    MacroInfo{Macro::Byte, "BYTE", -1, -1},
    MacroInfo{Macro::VTPDataArea, "VTPDataArea", 4, 2},
    MacroInfo{Macro::VTPLayer, "VTPLayer", 2, 1},
    MacroInfo{Macro::VTPNumTexturesInLayer, "VTPNumTexturesInLayer", 2, 1},
    MacroInfo{Macro::VTPTextureId, "VTPTextureId", 2, 1},
    MacroInfo{Macro::VTPPolyCount, "VTPPolyCount", 2, 1},
    MacroInfo{Macro::VTPPolyCountEx, "VTPPolyCountEx", 1, 1},
    MacroInfo{Macro::VTPPolyMethod1, "VTPPolyMethod1", 3, 1},
    MacroInfo{Macro::VTPPolyMethod1Ex, "VTPPolyMethod1Ex", 1, 1},
    MacroInfo{Macro::VTPPointXYUV, "VTPPointXYUV", 4, 4},
    MacroInfo{Macro::VTPPolyMethod2, "VTPPolyMethod2", 3, 1},
    MacroInfo{Macro::VTPPolyMethod2Ex, "VTPPolyMethod2Ex", 1, 2},
    MacroInfo{Macro::VTPWidePoint, "VTPWidePoint", 4, 4},
    MacroInfo{Macro::VTPWidePointWidth, "VTPWidePointWidth", 1, 1},
    MacroInfo{Macro::VTPChildPoint, "VTPChildPoint", 4, 3},
    MacroInfo{Macro::VTPPointXY2, "VTPPointXY2", 2, 4},
    MacroInfo{Macro::Dw, "dw", -1, -1},
    MacroInfo{Macro::Dd, "dd", -1, -1},
    MacroInfo{Macro::Eol, "EOL", 0, 1},
    MacroInfo{Macro::LatbandRel, "LATBAND_REL", 3, 9},
    MacroInfo{Macro::FeDynamicHeader, "FE_DYNAMIC_HEADER", 5, 13},
    MacroInfo{Macro::DynPathHead, "DYN_PATH_HEAD", 4, 9},
    MacroInfo{Macro::SetLatAnchor, "SET_LAT_ANCHOR", 2, 7},
    MacroInfo{Macro::AddObjectLibrary, "ADD_OBJECT_LIBRARY", 6, 22},
    MacroInfo{Macro::AddObject, "ADD_OBJECT", 3, 10},
    MacroInfo{Macro::AntiCollisionOff, "ANTI_COLLISION_OFF", 1, 2},
    MacroInfo{Macro::MoveXyz, "MOVE_XYZ", 4, 15},
    MacroInfo{Macro::Dcall, "DCALL", 1, 5},
    MacroInfo{Macro::Djump, "DJUMP", 1, 5},
    MacroInfo{Macro::SetLla, "SET_LLA", 6, 18},
    MacroInfo{Macro::SetHeading, "SET_HEADING", 1, 3},
    MacroInfo{Macro::DynEof, "DYN_EOF", 0, 1},
};

// Only ASCII 'A' to 'Z' are changed; every other byte passes through, so the result does not
// depend on the locale.
std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

std::optional<MacroInfo> findMacro(std::string_view name)
{
    // Sources name a macro on nearly every line. The names are few and short, so they are kept by
    // length and last letter; a lookup compares the name with the two or three that share both,
    // without hashing it.
    constexpr std::size_t kLongest = 32;
    // byLength[length][lastLetter & 63] holds the lowered name and info of each macro with that
    // length and bucket; every name in kMacros must be shorter than kLongest or the build indexes
    // past the array.
    struct Candidates {
        std::array<std::vector<std::pair<std::string, MacroInfo>>, 64> byLength[kLongest];
    };
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation thread-safe.
    static const Candidates table = [] {
        Candidates t;
        for (const MacroInfo& info : kMacros) {
            std::string low = lowered(info.name);
            // Masking with 63 folds characters together: 'p' (112) and '0' (48) both land in
            // bucket 48, so a bucket can hold names with different last letters.
            t.byLength[low.size()][static_cast<unsigned char>(low.back()) & 63].emplace_back(low, info);
        }
        return t;
    }();
    // An empty name has no back(), and a name of 32 or more characters has no bucket and matches
    // no macro.
    if (name.empty() || name.size() >= kLongest)
        return std::nullopt;
    const char last = name.back();
    // The last letter is lowered the same ASCII-only way as the stored names, so "dw" and "DW"
    // pick the same bucket.
    const char lowLast = (last >= 'A' && last <= 'Z') ? static_cast<char>(last - 'A' + 'a') : last;
    // The back() test rejects entries that only share the masked bucket, and sameWord then
    // compares the whole name.
    for (const auto& [low, info] : table.byLength[name.size()][static_cast<unsigned char>(lowLast) & 63])
        if (low.back() == lowLast && sameWord(name, low))
            return info;
    return std::nullopt;
}

// No range check is made; the value must be a declared enumerator, and kMacros must be in enum
// order.
const MacroInfo& macroInfo(Macro m) { return kMacros[static_cast<std::size_t>(m)]; }

} // namespace bglc
