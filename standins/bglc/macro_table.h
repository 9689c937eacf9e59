#pragma once

#include <optional>
#include <string_view>

namespace bglc {

enum class Macro {
    BGLHeader,
    LWMFileHeader, LWMIndexHeader, LWMIndexEntry,
    LWMDataAreaFill1x1, LWMDataAreaFill2x2, LWMDataAreaFill4x4, LWMDataAreaFill8x8,
    LWMDataAreaFill16x16, LWMDataAreaFill32x32, LWMDataAreaHeight,
    LWMDataAreaDrawPolygons, LWMDataAreaDrawPolygonsEx,
    LWMPoly1, LWMPoly1Ex, LWMPoly2, LWMPoly2Ex, LWMPoly3, LWMPoly3Ex, LWMPoint, LWMPoint3,
    VTPFileHeader, VTPIndexHeader, VTPIndexEntry,
    VTPTextureListHeader, VTPTextureListEntry, VTPTextureName, VTPTextureType, Byte,
    VTPDataArea, VTPLayer, VTPNumTexturesInLayer, VTPTextureId, VTPPolyCount, VTPPolyCountEx,
    VTPPolyMethod1, VTPPolyMethod1Ex, VTPPointXYUV,
    VTPPolyMethod2, VTPPolyMethod2Ex, VTPWidePoint, VTPWidePointWidth, VTPChildPoint, VTPPointXY2,
    // Dynamic scenery: data words and the commands of object paths.
    Dw, Dd,
    Eol, LatbandRel, FeDynamicHeader, DynPathHead, SetLatAnchor, AddObjectLibrary, AddObject,
    AntiCollisionOff, MoveXyz, Dcall, Djump, SetLla, SetHeading, DynEof,
};

// Whether the macro belongs to dynamic-scenery sources rather than to terrain sources.
inline bool isDynamic(Macro m) { return m >= Macro::Dw; }

struct MacroInfo {
    Macro macro;
    std::string_view name;
    int argCount;  // -1: any number (BYTE, dw, dd)
    int size;      // bytes emitted; -1: depends on the arguments
};

// The macro of that name, compared without regard to letter case.
std::optional<MacroInfo> findMacro(std::string_view name);

const MacroInfo& macroInfo(Macro m);

} // namespace bglc
