#include "viewer/reader/tarnbrook_doc.h"

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"
#include "viewer/reader/cell_block_loader.h"
#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/navaid_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>

namespace tarnbrook {

namespace {

constexpr std::size_t kBglHeaderSize = 0xA8;
constexpr std::size_t kTerrainHeaderSize = 100;
constexpr std::int32_t kNoCell = 9999;

char foldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Paths compared as Windows compares file names, ignoring letter case. Every open compares its
// path with every loaded section, so this runs from the end, where paths in one tree differ.
bool sameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (foldedAscii(a[i]) != foldedAscii(b[i]))
            return false;
    }
    return true;
}

// A fixed-size header read from the file, empty when the file does not hold all of it.
template <std::size_t N>
bool readHeader(const BglFile& file, std::uint32_t pos, std::array<std::uint8_t, N>& out) {
    return file.readAt(pos, out.data(), N) == N;
}

std::uint32_t field(std::span<const std::uint8_t> bytes, std::size_t offset) { return u32At(bytes, offset).value_or(0); }

std::int32_t signedField(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(field(bytes, offset));
}

// Cuts toward zero, keeping values a library reports wrongly (huge, infinite) inside int range.
std::int32_t truncated(double v) { return static_cast<std::int32_t>(std::clamp(v, -1e9, 1e9)); }

std::string withoutTrailingSeparator(std::string path) {
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

} // namespace

struct CTarnbrookDoc::Open {
    std::string path;
    bool reload = false;
    std::string pending = "Unsupported filetype";
    std::int64_t fileTime = 0;
    double north = 0.0, south = 0.0, east = 0.0, west = 0.0;
    bool needsRow = false; // a section of this file took the next, not yet added, row
    bool tmfRead = false;
};

CTarnbrookDoc::CTarnbrookDoc() { ClearSections(); }

CTarnbrookDoc::~CTarnbrookDoc() { ClearSections(); }

int CTarnbrookDoc::OpenTerrainFile(const std::string& path, bool quiet, bool reload) {
    std::set<FolderId> folders;
    return openPath(path, quiet, reload, folders);
}

int CTarnbrookDoc::openPath(const std::string& rawPath, bool quiet, bool reload, std::set<FolderId>& folders) {
    if (rawPath.empty())
        return 0;
    std::error_code ec;
    if (std::filesystem::is_directory(rawPath, ec)) {
        openFolder(withoutTrailingSeparator(rawPath), folders);
        return 0;
    }

    Open open;
    open.path = rawPath;
    open.reload = reload;
    const std::int32_t oldMinX = m_minCellX;
    const std::int32_t oldMinY = m_minCellY;
    if (!reload && isLoaded(open.path))
        return 0;
    BglFile file;
    if (!file.open(open.path))
        return 0;

    // Only the content decides the form; bytes missing from a short file never match.
    std::array<std::uint8_t, kBglHeaderSize> header{};
    int read = 0;
    const bool whole = file.readAt(0, header.data(), header.size()) == header.size();
    const std::span<const std::uint8_t> h(header);
    if (whole && field(h, 0x76) == 0x87654321u && u16At(h, 0) == 1)
        read = readTerrainForm(file, header, open);
    else if (whole && u16At(h, 0) == 0x0201 && u16At(h, 2) == 0x1992)
        read = readSectionForm(file, header, open);
    else
        open.pending = "Not a readable BGL";

    if (read > 0) {
        if (open.needsRow)
            fileList_.add(open.path);
        if (open.tmfRead)
            ResetTerrainCaches();
        shiftTrail(oldMinX, oldMinY);
    }
    if (!quiet) {
        if (read == 0 && messages_)
            messages_->showError(open.pending);
        else if (read > 0)
            fitToWindow();
    }
    return read;
}

void CTarnbrookDoc::openFolder(const std::string& path, std::set<FolderId>& folders) {
    // A folder link that leads back up the tree would otherwise be read forever.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 ||
        !folders.insert({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)}).second)
        return;

    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());

    for (const auto& entry : entries) {
        std::error_code kindError;
        if (std::filesystem::is_directory(entry, kindError) && entry.filename().string().starts_with("."))
            continue;
        openPath(entry.string(), true, false, folders);
    }
}

bool CTarnbrookDoc::isLoaded(const std::string& path) const {
    for (const auto* list : {&m_lwmSections, &m_vtpSections, &m_tmfElevationSections, &m_tmfClassSections,
                             &m_navaidSections}) {
        for (const TerrainSection& section : *list) {
            if (sameFileName(section.fileName, path))
                return true;
        }
    }
    return false;
}

int CTarnbrookDoc::readTerrainForm(const BglFile& file, const std::array<std::uint8_t, 0xA8>& header, Open& open) {
    const std::span<const std::uint8_t> h(header);
    const std::uint32_t terrainPos = field(h, 0x36);
    if (terrainPos == 0) {
        open.pending = "No terrain data present";
        return 0;
    }
    std::array<std::uint8_t, kTerrainHeaderSize> terrain{};
    const std::span<const std::uint8_t> t(terrain);
    if (!readHeader(file, terrainPos, terrain) || field(t, 0x00) != 100 || ((field(t, 0x04) >> 8) & 0xFF) != 2) {
        open.pending = "Unreadable terrain header";
        return 0;
    }

    // Offsets are 32-bit and wrap as the file's fields do.
    const auto at = [&](std::size_t offset) -> std::uint32_t {
        const std::uint32_t section = field(t, offset);
        return section == 0 ? 0 : terrainPos + section;
    };
    const std::uint32_t elevationPos = at(0x10);
    const std::uint32_t classPos = at(0x14);
    const std::uint32_t lwmPos = at(0x38);
    const std::uint32_t vtpPos = at(0x3C);
    const bool tmfLoaded = tmf_ != nullptr;
    if (vtpPos)
        open.pending = "No VTP indexes found";
    if (lwmPos)
        open.pending = "No LWM indexes found";
    if (elevationPos)
        open.pending = tmfLoaded ? "No TMF elevation indexes found" : "TMFRender.dll not loaded - can't draw terrain";
    if (classPos)
        open.pending = tmfLoaded ? "No TMF class indexes found" : "TMFRender.dll not loaded - can't draw terrain";

    open.fileTime = file.modificationTime();
    open.north = signedField(h, 0x02) * 8.998429774004436e-06;
    open.south = signedField(h, 0x06) * 8.998429774004436e-06;
    open.east = signedField(h, 0x0A) * 8.381902968576665e-08;
    open.west = signedField(h, 0x0E) * 8.381902968576665e-08;

    int read = 0;
    if (tmfLoaded && elevationPos && readTmf(file, elevationPos, false, open))
        ++read;
    if (tmfLoaded && classPos && readTmf(file, classPos, true, open))
        ++read;
    if (lwmPos && readLwm(file, lwmPos, open))
        ++read;
    if (vtpPos && readVtp(file, vtpPos, open))
        ++read;
    return read;
}

bool CTarnbrookDoc::readLwm(const BglFile& file, std::uint32_t pos, Open& open) {
    std::array<std::uint8_t, 20> head{};
    const std::span<const std::uint8_t> s(head);
    if (!readHeader(file, pos, head) || field(s, 0x00) != 20 || !isLwmVersion(field(s, 0x04)))
        return false;
    const std::uint32_t indexPos = pos + field(s, 0x08);
    std::array<std::uint8_t, 12> index{};
    const std::span<const std::uint8_t> i(index);
    if (!readHeader(file, indexPos, index) || field(i, 0x00) != 12) {
        open.pending = "Index Header size != 12";
        return false;
    }
    const auto entries = readIndexEntries(file, indexPos + field(i, 0x08), field(i, 0x04));
    if (entries.empty())
        return false;

    TerrainSection& section = target(m_lwmSections, open);
    loadCellBlocks(file, entries, pos + field(s, 0x0C), section);
    for (const IndexEntry& entry : entries) {
        const LwmCellId cell = decodeLwmCellId(entry.cellId);
        growBounds(cell.column, cell.row, cell.lastColumn());
    }
    section.north = open.north;
    section.south = open.south;
    section.east = open.east;
    section.west = open.west;
    section.version = static_cast<std::uint16_t>(field(s, 0x04));
    section.fileTime = open.fileTime;
    section.fileName = open.path;
    return true;
}

bool CTarnbrookDoc::readVtp(const BglFile& file, std::uint32_t pos, Open& open) {
    std::array<std::uint8_t, 20> head{};
    const std::span<const std::uint8_t> s(head);
    if (!readHeader(file, pos, head) || field(s, 0x00) != 20 || field(s, 0x04) != 0x0100) {
        open.pending = "Unreadable VTP header";
        return false;
    }
    const std::uint32_t indexPos = pos + field(s, 0x08);
    std::array<std::uint8_t, 16> index{};
    const std::span<const std::uint8_t> i(index);
    if (!readHeader(file, indexPos, index) || field(i, 0x00) != 16) {
        open.pending = "Unreadable VTP Index header";
        return false;
    }
    const auto entries = readIndexEntries(file, indexPos + field(i, 0x08), field(i, 0x04));
    if (entries.empty()) {
        open.pending = "Unreadable VTP texture header";
        return false;
    }

    TerrainSection& section = target(m_vtpSections, open);
    loadCellBlocks(file, entries, indexPos + field(i, 0x0C), section);
    for (const IndexEntry& entry : entries) {
        const VtpCellId cell = decodeVtpCellId(entry.cellId);
        growBounds(cell.column, cell.row, cell.column);
    }
    section.north = open.north;
    section.south = open.south;
    section.east = open.east;
    section.west = open.west;
    section.version = 0x0100;
    section.fileTime = open.fileTime;
    section.fileName = open.path;

    // The texture list: its entries followed directly by its name block, as much as the file holds.
    section.textures.clear();
    section.textureCount = 0;
    const std::uint32_t listPos = pos + field(s, 0x0C);
    std::array<std::uint8_t, 20> list{};
    const std::span<const std::uint8_t> l(list);
    if (readHeader(file, listPos, list) && field(l, 0x00) == 20) {
        const std::uint32_t entriesPos = listPos + field(l, 0x08);
        const std::uint32_t namesPos = listPos + field(l, 0x0C);
        const std::uint64_t count = std::min<std::uint64_t>(field(l, 0x04), file.available(entriesPos) / 8);
        const std::uint64_t names = std::min<std::uint64_t>(field(l, 0x10), file.available(namesPos));
        section.textures.resize(count * 8 + names);
        file.readAt(entriesPos, section.textures.data(), count * 8);
        file.readAt(namesPos, section.textures.data() + count * 8, names);
        section.textureCount = static_cast<std::int32_t>(count);
    }
    return true;
}

bool CTarnbrookDoc::readTmf(const BglFile& file, std::uint32_t pos, bool landclass, Open& open) {
    // The two headers differ only in size and in where the three fields sit.
    const std::uint32_t headerSize = landclass ? 36 : 44;
    const std::size_t fields = landclass ? 0x18 : 0x20;
    std::array<std::uint8_t, 44> head{};
    const std::span<const std::uint8_t> s(head);
    if (file.readAt(pos, head.data(), headerSize) != headerSize || field(s, 0x00) != headerSize) {
        open.pending = landclass ? "Unreadable TMF class header" : "Unreadable TMF elevation header";
        return false;
    }
    const std::uint32_t indexSize = field(s, fields);
    const std::uint32_t indexPos = pos + field(s, fields + 4) + 16;
    const std::uint32_t dataPos = pos + field(s, fields + 8);
    if (indexSize <= 16 || indexSize - 16 > file.available(indexPos))
        return false;
    std::vector<std::uint8_t> index(indexSize - 16);
    if (file.readAt(indexPos, index.data(), index.size()) != index.size())
        return false;

    void* context = tmf_->TMFCreateContext();
    tmf_->TMFSetContext(context);
    tmf_->TMFScanIndex(index.data(), static_cast<std::int32_t>(index.size()));
    if (tmf_->TMFTotalCells() < 1) {
        tmf_->TMFDeleteContext(context);
        return false;
    }
    // Asked in the order the library's users have always asked.
    const double north = tmf_->TMFMinLat();
    const double east = tmf_->TMFMinLong();
    const double south = tmf_->TMFMaxLat();
    const double west = tmf_->TMFMaxLong();
    const std::int64_t cellsY = tmf_->TMFCellsY();
    const std::int64_t cellsX = tmf_->TMFCellsX();
    const std::int64_t dataSize = tmf_->TMFDataSize();
    // The library derives these from the file: a cell count or data size the file cannot hold
    // means a damaged section, not a reason to allocate it.
    const auto fileSize = static_cast<std::int64_t>(file.size());
    if (cellsX < 1 || cellsY < 1 || cellsX * cellsY > fileSize || dataSize < 0 || dataSize > fileSize) {
        tmf_->TMFDeleteContext(context);
        return false;
    }

    TerrainSection& section = target(landclass ? m_tmfClassSections : m_tmfElevationSections, open);
    deleteTmfContext(section);
    section.tmfContext = context;
    section.north = north;
    section.east = east;
    section.south = south;
    section.west = west;
    section.cellCount = static_cast<std::int32_t>(cellsX * cellsY);
    section.dataSize = static_cast<std::int32_t>(dataSize);
    section.textures = std::move(index);
    section.tmfCache.clear();
    section.tmfCache.resize(static_cast<std::size_t>(section.cellCount));
    // What the file lacks of the reported size stays zero, so the library never meets stale bytes.
    section.data.assign(static_cast<std::size_t>(dataSize), 0);
    file.readAt(dataPos, section.data.data(), section.data.size());
    growBoundsFromTmf(section);
    section.version = landclass ? 1 : 0;
    section.fileTime = open.fileTime;
    section.fileName = open.path;
    open.tmfRead = true;
    return true;
}

int CTarnbrookDoc::readSectionForm(const BglFile& file, const std::array<std::uint8_t, 0xA8>& header, Open& open) {
    const std::span<const std::uint8_t> h(header);
    auto records = readNavaids(file, field(h, 0x04), field(h, 0x14));
    if (records.empty())
        return 0;
    TerrainSection& section = target(m_navaidSections, open);
    section.navaids = std::move(records);
    section.cellCount = static_cast<std::int32_t>(section.navaids.size());
    section.fileName = open.path;
    section.fileTime = file.modificationTime();
    return 1;
}

TerrainSection& CTarnbrookDoc::target(std::vector<TerrainSection>& list, Open& open) {
    if (open.reload) {
        for (TerrainSection& section : list) {
            if (sameFileName(section.fileName, open.path))
                return section;
        }
    }
    // A section new to a reloaded file joins the row its other sections already have.
    int row = fileList_.size();
    if (open.reload) {
        for (const auto* other : {&m_lwmSections, &m_vtpSections, &m_tmfElevationSections, &m_tmfClassSections,
                                  &m_navaidSections}) {
            for (const TerrainSection& section : *other) {
                if (sameFileName(section.fileName, open.path))
                    row = section.listRow;
            }
        }
    }
    if (row == fileList_.size())
        open.needsRow = true;
    TerrainSection& section = list.emplace_back();
    section.listRow = row;
    section.fileName = open.path;
    syncCounts();
    return section;
}

void CTarnbrookDoc::growBounds(int column, int row, int lastColumn) {
    m_minCellX = std::min(m_minCellX, column);
    m_minCellY = std::min(m_minCellY, row);
    m_maxCellY = std::max(m_maxCellY, row);
    m_maxCellX = std::max(m_maxCellX, lastColumn);
}

void CTarnbrookDoc::growBoundsFromTmf(const TerrainSection& section) {
    // Only the first data loaded places the map by its TMF extent.
    if (m_minCellX != kNoCell)
        return;
    const double firstColumn = (section.east + 180.0) * 2.1333333333333333;
    const double firstRow = (90.0 - section.north) * 2.8444444444444446;
    const double lastColumn = (section.west + 180.0) * 2.1333333333333333;
    const double lastRow = (90.0 - section.south) * 2.8444444444444446;
    if (firstColumn < m_minCellX)
        m_minCellX = truncated(firstColumn);
    if (firstRow < m_minCellY)
        m_minCellY = truncated(firstRow);
    if (lastColumn > m_maxCellX)
        m_maxCellX = truncated(lastColumn);
    if (lastRow > m_maxCellY)
        m_maxCellY = truncated(lastRow);
}

void CTarnbrookDoc::shiftTrail(int oldMinX, int oldMinY) {
    if (m_trail.empty() || (oldMinX == m_minCellX && oldMinY == m_minCellY))
        return;
    // The trail is stored relative to the minimum cell; keep it on the same ground.
    const std::int64_t dx = (static_cast<std::int64_t>(oldMinX) - m_minCellX) * 8192;
    const std::int64_t dy = (static_cast<std::int64_t>(oldMinY) - m_minCellY) * 8192;
    for (TrailPoint& point : m_trail) {
        if (point.x == 0 && point.y == 0)
            continue;
        point.x = static_cast<std::int32_t>(point.x + dx);
        point.y = static_cast<std::int32_t>(point.y + dy);
    }
}

void CTarnbrookDoc::fitToWindow() {
    if (!view_)
        return;
    const auto size = view_->clientSize();
    if (!size)
        return;
    const int n = std::min(size->width, size->height);
    const std::int64_t d = std::max<std::int64_t>(
        1, std::max<std::int64_t>(static_cast<std::int64_t>(m_maxCellX) - m_minCellX,
                                  static_cast<std::int64_t>(m_maxCellY) - m_minCellY));
    m_pixelsPerCell = static_cast<double>(n) / static_cast<double>(d);
}

void CTarnbrookDoc::ClearSections() {
    for (auto* list : {&m_tmfElevationSections, &m_tmfClassSections}) {
        for (TerrainSection& section : *list)
            deleteTmfContext(section);
    }
    m_lwmSections.clear();
    m_vtpSections.clear();
    m_tmfElevationSections.clear();
    m_tmfClassSections.clear();
    m_navaidSections.clear();
    syncCounts();
    StopTrail();
    m_minCellX = kNoCell;
    m_minCellY = kNoCell;
    m_maxCellX = 1;
    m_maxCellY = 1;
    m_panX = 0;
    m_panY = 0;
}

double CTarnbrookDoc::PixelToLatitude(double y) const {
    if (!hasMapData())
        return 0.0;
    return 90.0 - ((y / (m_pixelsPerCell * (1.0 / 8192)) - m_panY) * (1.0 / 8192) + m_minCellY) * 0.3515625;
}

double CTarnbrookDoc::PixelToLongitude(double x) const {
    if (!hasMapData())
        return 0.0;
    return ((x / (m_pixelsPerCell * (1.0 / 8192)) - m_panX) * (1.0 / 8192) + m_minCellX) * 0.46875 - 180.0;
}

void CTarnbrookDoc::StartTrail() {
    if (m_trail.empty())
        m_trail.assign(static_cast<std::size_t>(std::max(0, m_trailCapacity)), TrailPoint{});
    m_trailCount = 0;
}

void CTarnbrookDoc::StopTrail() {
    m_trail.clear();
    m_trail.shrink_to_fit();
    m_trailCount = 0;
}

void CTarnbrookDoc::ResetTerrainCaches() {
    for (TerrainSection& section : m_tmfElevationSections) {
        for (TmfCacheEntry& entry : section.tmfCache) {
            entry.tile.reset();
            entry.tileX = -1;
            entry.tileY = -1;
        }
    }
}

void CTarnbrookDoc::deleteTmfContext(TerrainSection& section) {
    if (section.tmfContext && tmf_)
        tmf_->TMFDeleteContext(section.tmfContext);
    section.tmfContext = nullptr;
}

void CTarnbrookDoc::syncCounts() {
    m_lwmSectionCount = static_cast<std::int32_t>(m_lwmSections.size());
    m_vtpSectionCount = static_cast<std::int32_t>(m_vtpSections.size());
    m_tmfElevationSectionCount = static_cast<std::int32_t>(m_tmfElevationSections.size());
    m_tmfClassSectionCount = static_cast<std::int32_t>(m_tmfClassSections.size());
    m_navaidSectionCount = static_cast<std::int32_t>(m_navaidSections.size());
}

bool CTarnbrookDoc::hasMapData() const {
    return m_lwmSectionCount > 0 || m_vtpSectionCount > 0 || m_tmfElevationSectionCount > 0;
}

} // namespace tarnbrook
