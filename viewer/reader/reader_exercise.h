#pragma once

// Runs the whole reader over one file's bytes, as the fuzz target and the regression test of the
// inputs it found both do: open it (plain and reloaded), walk every loaded cell block and texture
// list, and check what the document holds. Header only; the reader itself does not use it.

#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/texture_list.h"
#include "viewer/reader/vtp_walker.h"

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarnbrook::exercise {

// A TMFRender stand-in whose answers come from the index it was given, so damaged files also
// meet strange libraries: counts, sizes and bounds (raw doubles, NaN and infinities included).
struct IndexDrivenTmf {
    static inline std::vector<std::uint8_t> index;
    static inline int contexts = 0;

    static std::int32_t intAt(std::size_t at) {
        std::int32_t v = 0;
        if (index.size() >= at + 4)
            std::memcpy(&v, index.data() + at, 4);
        return v;
    }
    static double doubleAt(std::size_t at) {
        double v = 0.0;
        if (index.size() >= at + 8)
            std::memcpy(&v, index.data() + at, 8);
        return v;
    }
    static TmfRenderApi api() {
        TmfRenderApi a;
        a.TMFCreateContext = [] { ++contexts; return static_cast<void*>(&index); };
        a.TMFSetContext = [](void*) {};
        a.TMFDeleteContext = [](void*) { --contexts; };
        a.TMFScanIndex = [](const std::uint8_t* data, std::int32_t size) { index.assign(data, data + size); };
        a.TMFTotalCells = [] { return intAt(0); };
        a.TMFCellsX = [] { return intAt(4); };
        a.TMFCellsY = [] { return intAt(8); };
        a.TMFDataSize = [] { return intAt(12); };
        a.TMFMinLat = [] { return doubleAt(16); };
        a.TMFMaxLat = [] { return doubleAt(24); };
        a.TMFMinLong = [] { return doubleAt(32); };
        a.TMFMaxLong = [] { return doubleAt(40); };
        return a;
    }
};

struct CountingLwm : LwmVisitor {
    long items = 0;
    void fill(const LwmFill&) override { ++items; }
    void group(const LwmGroup&) override { ++items; }
    void polygon(const LwmGroup&, const LwmPolygon& p) override {
        for (int i = 0; i < p.pointCount; ++i)
            items += p.point(i).x;
    }
};

struct CountingVtp : VtpVisitor {
    long items = 0;
    void polygon(const VtpPolygon& p) override { items += static_cast<long>(p.points.size()); }
};

struct CountingTextures : TextureVisitor {
    long items = 0;
    void texture(const TextureRecord& r) override { items += static_cast<long>(r.name.size() + r.second.size()); }
};

// Problems found in the document's state; empty when everything holds.
inline std::vector<std::string> checkSections(const CTarnbrookDoc& doc, std::uint64_t fileSize) {
    std::vector<std::string> problems;
    const auto check = [&](bool ok, const std::string& what) {
        if (!ok)
            problems.push_back(what);
    };
    for (const auto* list : {&doc.m_lwmSections, &doc.m_vtpSections}) {
        for (const TerrainSection& s : *list) {
            check(s.cellCount == static_cast<std::int32_t>(s.cells.size()), "cellCount");
            check(static_cast<std::size_t>(s.dataSize) == s.data.size(), "dataSize");
            check(s.data.size() <= 4 * fileSize, "data beyond four times the file");
            for (const CellIndexEntry& c : s.cells)
                check(c.offset >= 0 && c.size >= 0 && static_cast<std::size_t>(c.offset) + c.size <= s.data.size(),
                      "cell block outside data");
        }
    }
    for (const auto* list : {&doc.m_tmfElevationSections, &doc.m_tmfClassSections}) {
        for (const TerrainSection& s : *list) {
            check(s.tmfContext != nullptr, "TMF context");
            check(static_cast<std::size_t>(s.dataSize) == s.data.size(), "TMF data size");
            check(s.tmfCache.size() == static_cast<std::size_t>(s.cellCount), "TMF cache");
        }
    }
    for (const TerrainSection& s : doc.m_navaidSections) {
        check(!s.navaids.empty() && s.navaids.size() * 40 <= fileSize, "navaid count");
        for (const NavaidRecord& n : s.navaids)
            check(n.name.size() <= 47 && n.ident.size() == 5, "navaid text");
    }
    return problems;
}

// Walks everything loaded; returns a number so the walks cannot be optimised away.
inline long walkAll(const CTarnbrookDoc& doc) {
    long items = 0;
    CountingLwm lwm;
    for (const TerrainSection& s : doc.m_lwmSections) {
        for (const CellIndexEntry& c : s.cells)
            walkLwmCell(s.version, std::span(s.data).subspan(static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.size)), lwm);
    }
    CountingVtp vtp;
    VtpWalker walker;
    CountingTextures textures;
    for (const TerrainSection& s : doc.m_vtpSections) {
        for (const CellIndexEntry& c : s.cells)
            walker.walk(std::span(s.data).subspan(static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.size)), vtp);
        walkTextureList(s.textures, s.textureCount, textures);
        items += specialTextureId(s.textures, s.textureCount);
    }
    return items + lwm.items + vtp.items + textures.items;
}

struct Outcome {
    std::vector<std::string> problems;
    int sectionsRead = 0; // by the first, plain open
};

// The bytes as a cell block of every kind, then as a file opened twice. `alsoRun` gets the
// document after the second open, for consumers of the reader such as the source export.
inline Outcome run(const std::string& path, std::span<const std::uint8_t> bytes,
                   const std::function<void(const CTarnbrookDoc&)>& alsoRun = {}) {
    CountingLwm lwm;
    for (std::uint16_t version : {kLwmVersion100, kLwmVersion201, kLwmVersion300})
        walkLwmCell(version, bytes, lwm);
    CountingVtp vtp;
    VtpWalker().walk(bytes, vtp);
    CountingTextures textures;
    walkTextureList(bytes, bytes.empty() ? 0 : bytes[0], textures);

    const TmfRenderApi api = IndexDrivenTmf::api();
    std::vector<std::string> problems;
    int read = 0;
    {
        CTarnbrookDoc doc;
        RecordingMessagePort messages;
        FixedClientSize view(ClientSize{640, 480});
        doc.setMessagePort(&messages);
        doc.setClientSizePort(&view);
        doc.setTmfRender(&api);
        doc.StartTrail();
        doc.m_trail[0] = {1, 1};
        read = doc.OpenTerrainFile(path, false, false);
        if ((read == 0) != (messages.errors.size() == 1))
            problems.push_back("a failure without exactly one message");
        doc.OpenTerrainFile(path, true, true);
        const auto found = checkSections(doc, bytes.size());
        problems.insert(problems.end(), found.begin(), found.end());
        walkAll(doc);
        if (alsoRun)
            alsoRun(doc);
        doc.PixelToLatitude(100);
        doc.PixelToLongitude(100);
    }
    if (IndexDrivenTmf::contexts != 0)
        problems.push_back("TMF contexts left behind");
    IndexDrivenTmf::contexts = 0;
    return {problems, read};
}

} // namespace tarnbrook::exercise
