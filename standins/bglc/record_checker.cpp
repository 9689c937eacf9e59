/*
 * Follows the cell-record macros in source order with counters of what is still owed: LWM polygons
 * and points, and VTP layers, textures, polygons, items and child points. An expect_ value names
 * the one macro that must come next. Each method first checks expect_ through expectFirst, then
 * checks that the records nested deeper than its own are complete. Only then does it decrement its
 * enclosing counter and open its own. Every refusal returns before any state changes. After an
 * error, recover resets everything but the version, and finish must be called at the end of the
 * source.
 */
#include "standins/bglc/record_checker.h"

#include <algorithm>

namespace bglc {
namespace {

// Copies the macro's table name into a string so that it can be concatenated into messages.
std::string name(Macro m) { return std::string(macroInfo(m).name); }

} // namespace

// Nothing is idle while a follow-up macro is expected or any counter is above zero.
bool RecordChecker::idle() const
{
    return expect_ == Expect::Any && lwmPolygonsLeft_ == 0 && lwmPointsLeft_ == 0 &&
           vtpLayersLeft_ == 0 && vtpTexturesLeft_ == 0 && vtpPolygonsLeft_ == 0 &&
           vtpItemsLeft_ == 0 && vtpChildrenLeft_ == 0;
}

// What the open record still lacks, in the words of the macros that would complete it.
std::string RecordChecker::openRecord() const
{
    auto n = [](int v) { return std::to_string(v); };
    // Checks run from the innermost record outward, so the message names the deepest open one; a
    // polygon missing 2 points inside a group missing 3 polygons reports the 2 points.
    if (lwmPointsLeft_ > 0)
        return "the polygon above still needs " + n(lwmPointsLeft_) + " point(s)";
    if (lwmPolygonsLeft_ > 0)
        return "the polygon group above still needs " + n(lwmPolygonsLeft_) + " polygon(s)";
    if (vtpChildrenLeft_ > 0)
        return "the wide point above still needs " + n(vtpChildrenLeft_) + " VTPChildPoint(s)";
    if (vtpItemsLeft_ > 0)
        return "the polygon above still needs " + n(vtpItemsLeft_) + " point(s)";
    if (vtpPolygonsLeft_ > 0)
        return "the texture above still needs " + n(vtpPolygonsLeft_) + " polygon(s)";
    if (vtpTexturesLeft_ > 0)
        return "the layer above still needs " + n(vtpTexturesLeft_) + " texture(s)";
    if (vtpLayersLeft_ > 0)
        return "the data area above still needs " + n(vtpLayersLeft_) + " layer(s)";
    return {};
}

std::string RecordChecker::expectFirst(Macro m) const
{
    auto need = [&](std::string_view what, std::string_view why) {
        return std::string(what) + " expected before " + name(m) + " (" + std::string(why) + ")";
    };
    // The text in parentheses explains why the expected macro must come before m.
    switch (expect_) {
    case Expect::Any: return {};
    case Expect::Height:
        return need("LWMDataAreaHeight", "a water or flatten fill carries a height in this version");
    case Expect::TextureCount: return need("VTPNumTexturesInLayer", "it follows VTPLayer");
    case Expect::TextureId: return need("VTPTextureId", "each texture of a layer starts with it");
    case Expect::PolyCount: return need("VTPPolyCount", "it follows VTPTextureId");
    case Expect::PolyCountEx: return need("VTPPolyCountEx", "the polygon count has its extension flag set");
    case Expect::Method1Ex: return need("VTPPolyMethod1Ex", "63 points means an extended count");
    case Expect::Method2Ex: return need("VTPPolyMethod2Ex", "31 items means an extended count");
    case Expect::Width: return need("VTPWidePointWidth", "the point above has its width flag set");
    }
    return {};
}

// Macros outside cell records need no pending follow-up and every record closed.
std::string RecordChecker::other(Macro m)
{
    if (auto e = expectFirst(m); !e.empty())
        return e;
    if (!idle())
        return openRecord() + " before " + name(m);
    return {};
}

std::string RecordChecker::lwmFileHeader(int version)
{
    // A nonzero lwmVersion_ doubles as the mark that a header was seen.
    if (lwmVersion_ != 0)
        return "a second LWMFileHeader: a file holds one LWM section";
    if (auto e = other(Macro::LWMFileHeader); !e.empty())
        return e;
    lwmVersion_ = version;
    return {};
}

std::string RecordChecker::lwmFill(Macro m, int cls)
{
    if (lwmVersion_ == 0)
        return name(m) + " before LWMFileHeader has declared the version";
    if (auto e = other(m); !e.empty())
        return e;
    // With any version other than 256, a fill of class 0 or 2 must be followed directly by
    // LWMDataAreaHeight; for example version 513 with class 2 sets Height.
    if (lwmVersion_ != 256 && (cls == 0 || cls == 2))
        expect_ = Expect::Height;
    return {};
}

std::string RecordChecker::lwmHeight()
{
    if (expect_ != Expect::Height)
        return "LWMDataAreaHeight belongs right after a water or flatten fill of version 513 or 768";
    expect_ = Expect::Any;
    return {};
}

std::string RecordChecker::lwmGroup(Macro m, int polygons)
{
    if (lwmVersion_ == 0)
        return name(m) + " before LWMFileHeader has declared the version";
    // Going through other() requires idle(), so a group cannot open while another group or polygon
    // is unfinished.
    if (auto e = other(m); !e.empty())
        return e;
    lwmPolygonsLeft_ = polygons;
    return {};
}

std::string RecordChecker::lwmPolygon(Macro m, int points)
{
    // The polygon macro's family fixes its version: Poly1 gives 256, Poly2 gives 513 and any other
    // gives 768.
    int version = (m == Macro::LWMPoly1 || m == Macro::LWMPoly1Ex)   ? 256
                  : (m == Macro::LWMPoly2 || m == Macro::LWMPoly2Ex) ? 513
                                                                     : 768;
    if (lwmVersion_ == 0)
        return name(m) + " before LWMFileHeader has declared the version";
    if (version != lwmVersion_)
        return name(m) + " is a version-" + std::to_string(version) +
               " polygon, but LWMFileHeader declares version " + std::to_string(lwmVersion_);
    if (auto e = expectFirst(m); !e.empty())
        return e;
    // Only the point count is checked, not idle(), because a polygon stands inside a group whose
    // polygon count is still open.
    if (lwmPointsLeft_ > 0)
        return openRecord() + " before " + name(m);
    if (lwmPolygonsLeft_ == 0)
        return name(m) + " outside a polygon group (or more polygons than the group announces)";
    --lwmPolygonsLeft_;
    // Each polygon takes one from its group and opens its own point count.
    lwmPointsLeft_ = points;
    return {};
}

std::string RecordChecker::lwmPoint(Macro m)
{
    if (lwmVersion_ == 0)
        return name(m) + " before LWMFileHeader has declared the version";
    bool three = m == Macro::LWMPoint3;
    // LWMPoint3 is accepted only under version 768, and LWMPoint only under the other versions.
    if (three != (lwmVersion_ == 768))
        return name(m) + " does not match version " + std::to_string(lwmVersion_) +
               (three ? " (LWMPoint3 belongs to version 768)" : " (version 768 uses LWMPoint3)");
    if (auto e = expectFirst(m); !e.empty())
        return e;
    if (lwmPointsLeft_ == 0)
        return name(m) + " outside a polygon (or more points than the polygon announces)";
    --lwmPointsLeft_;
    return {};
}

std::string RecordChecker::vtpDataArea(int layers)
{
    if (auto e = other(Macro::VTPDataArea); !e.empty())
        return e;
    vtpLayersLeft_ = layers;
    return {};
}

std::string RecordChecker::vtpLayer()
{
    if (auto e = expectFirst(Macro::VTPLayer); !e.empty())
        return e;
    // A layer may start once every deeper VTP record is closed; the layer count itself is the one
    // it consumes.
    if (vtpTexturesLeft_ > 0 || vtpPolygonsLeft_ > 0 || vtpItemsLeft_ > 0 || vtpChildrenLeft_ > 0)
        return openRecord() + " before VTPLayer";
    if (vtpLayersLeft_ == 0)
        return "VTPLayer outside a data area (or more layers than VTPDataArea announces)";
    --vtpLayersLeft_;
    // Once a layer is accepted, the next macro must be VTPNumTexturesInLayer.
    expect_ = Expect::TextureCount;
    return {};
}

std::string RecordChecker::vtpTextureCount(int textures)
{
    if (expect_ != Expect::TextureCount)
        return "VTPNumTexturesInLayer belongs right after VTPLayer";
    expect_ = Expect::Any;
    vtpTexturesLeft_ = textures;
    return {};
}

std::string RecordChecker::vtpTextureId()
{
    if (auto e = expectFirst(Macro::VTPTextureId); !e.empty())
        return e;
    if (vtpPolygonsLeft_ > 0 || vtpItemsLeft_ > 0 || vtpChildrenLeft_ > 0)
        return openRecord() + " before VTPTextureId";
    if (vtpTexturesLeft_ == 0)
        return "VTPTextureId outside a layer (or more textures than the layer announces)";
    --vtpTexturesLeft_;
    // Once a texture is accepted, the next macro must be VTPPolyCount.
    expect_ = Expect::PolyCount;
    return {};
}

std::string RecordChecker::vtpPolyCount(int count, bool extended)
{
    if (expect_ != Expect::PolyCount)
        return "VTPPolyCount belongs right after VTPTextureId";
    vtpPolygonsLeft_ = count;
    // With the extension flag set, the count is not complete until VTPPolyCountEx arrives.
    expect_ = extended ? Expect::PolyCountEx : Expect::Any;
    return {};
}

std::string RecordChecker::vtpPolyCountEx(int e)
{
    if (expect_ != Expect::PolyCountEx)
        return "VTPPolyCountEx belongs right after a VTPPolyCount whose extension flag is set";
    // The extension adds whole steps of 128: a count of 5 with e = 2 gives 5 + 256 = 261 polygons.
    vtpPolygonsLeft_ += e * 128;
    expect_ = Expect::Any;
    return {};
}

std::string RecordChecker::vtpMethod1(int points)
{
    if (auto e = expectFirst(Macro::VTPPolyMethod1); !e.empty())
        return e;
    if (vtpItemsLeft_ > 0 || vtpChildrenLeft_ > 0)
        return openRecord() + " before VTPPolyMethod1";
    if (vtpPolygonsLeft_ == 0)
        return "VTPPolyMethod1 outside a texture (or more polygons than VTPPolyCount announces)";
    --vtpPolygonsLeft_;
    vtpItems_ = Items::Points1;
    vtpItemsLeft_ = points;
    // 63 points marks an extended count, so VTPPolyMethod1Ex must come next and replace it.
    if (points == 63)
        expect_ = Expect::Method1Ex;
    return {};
}

std::string RecordChecker::vtpMethod1Ex(int e)
{
    if (expect_ != Expect::Method1Ex)
        return "VTPPolyMethod1Ex belongs right after a VTPPolyMethod1 of 63 points";
    // For example, e = 10 gives 63 + 10 = 73 points.
    vtpItemsLeft_ = 63 + e;
    expect_ = Expect::Any;
    return {};
}

std::string RecordChecker::vtpMethod2(int items, bool line)
{
    if (auto e = expectFirst(Macro::VTPPolyMethod2); !e.empty())
        return e;
    if (vtpItemsLeft_ > 0 || vtpChildrenLeft_ > 0)
        return openRecord() + " before VTPPolyMethod2";
    if (vtpPolygonsLeft_ == 0)
        return "VTPPolyMethod2 outside a texture (or more polygons than VTPPolyCount announces)";
    --vtpPolygonsLeft_;
    // The item kind decides which point macro may follow: a line takes VTPWidePoint, a fan takes
    // VTPPointXY2.
    vtpItems_ = line ? Items::Line : Items::Points2;
    vtpItemsLeft_ = items;
    // 31 items marks an extended count, and VTPPolyMethod2Ex then sets it to 31 + e.
    if (items == 31)
        expect_ = Expect::Method2Ex;
    return {};
}

std::string RecordChecker::vtpMethod2Ex(int e)
{
    if (expect_ != Expect::Method2Ex)
        return "VTPPolyMethod2Ex belongs right after a VTPPolyMethod2 of 31 items";
    vtpItemsLeft_ = 31 + e;
    expect_ = Expect::Any;
    return {};
}

std::string RecordChecker::vtpPointXYUV()
{
    if (auto e = expectFirst(Macro::VTPPointXYUV); !e.empty())
        return e;
    // The open polygon must be a method-1 polygon with points still owed.
    if (vtpItemsLeft_ == 0 || vtpItems_ != Items::Points1)
        return "VTPPointXYUV outside a method-1 polygon (or more points than it announces)";
    --vtpItemsLeft_;
    return {};
}

std::string RecordChecker::vtpPointXY2()
{
    if (auto e = expectFirst(Macro::VTPPointXY2); !e.empty())
        return e;
    if (vtpItemsLeft_ == 0 || vtpItems_ != Items::Points2)
        return "VTPPointXY2 outside a method-2 fan (or more points than it announces)";
    --vtpItemsLeft_;
    return {};
}

std::string RecordChecker::vtpWidePoint(int children, bool width)
{
    if (auto e = expectFirst(Macro::VTPWidePoint); !e.empty())
        return e;
    if (vtpChildrenLeft_ > 0)
        return openRecord() + " before VTPWidePoint";
    if (vtpItemsLeft_ == 0 || vtpItems_ != Items::Line)
        return "VTPWidePoint outside a method-2 line (or more items than it announces)";
    --vtpItemsLeft_;
    // The wide point's children must all follow before the next wide point or record.
    vtpChildrenLeft_ = children;
    if (width)
        expect_ = Expect::Width;
    return {};
}

std::string RecordChecker::vtpChildPoint(bool width)
{
    if (auto e = expectFirst(Macro::VTPChildPoint); !e.empty())
        return e;
    if (vtpChildrenLeft_ == 0)
        return "VTPChildPoint without a wide point that announces it";
    --vtpChildrenLeft_;
    // A wide point's children are read completely even past the line's item count.
    vtpItemsLeft_ = std::max(0, vtpItemsLeft_ - 1);
    if (width)
        expect_ = Expect::Width;
    return {};
}

std::string RecordChecker::vtpWidth()
{
    if (expect_ != Expect::Width)
        return "VTPWidePointWidth belongs right after a wide or child point with its width flag set";
    expect_ = Expect::Any;
    return {};
}

std::string RecordChecker::finish()
{
    // BGLHeader only fills the name slot. Cutting at the first " before " keeps the leading "X
    // expected" and drops the reason, for example "VTPPolyCount expected at the end of the
    // source".
    if (auto e = expectFirst(Macro::BGLHeader); !e.empty())
        return e.substr(0, e.find(" before ")) + " at the end of the source";
    if (!idle())
        return openRecord() + " at the end of the source";
    return {};
}

} // namespace bglc
