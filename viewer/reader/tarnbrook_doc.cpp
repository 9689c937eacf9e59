/*
 * Loads BGL files and folders of them into the document's section lists and keeps the shared map
 * state those sections imply. openPath chooses the form from the header's content: a terrain-form
 * file yields up to four sections (TMF elevation, TMF landclass, LWM, VTP), and a section-form
 * file yields one set of beacons. A per-call Open carries the path, the message to show if nothing
 * is read, the file's bounds and time, and whether a new file-list row or a terrain-cache reset is
 * needed. target finds or creates each section and picks its row. Cell bounds start at kNoCell and
 * only grow while files load; ClearSections resets them, and the pixel conversions read them.
 */
#include "viewer/reader/tarnbrook_doc.h"

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/bgl_header.h"
#include "viewer/reader/bgl_record.h"
#include "viewer/reader/cell_block_loader.h"
#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_section_header.h"
#include "viewer/reader/navaid_reader.h"
#include "viewer/reader/terrain_header.h"
#include "viewer/reader/tmf_section_header.h"
#include "viewer/reader/vtp_section_header.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace tarnbrook {

namespace {

// Minimum cell coordinates start here, and growBoundsFromTmf tests for it to learn that no data
// has placed the map yet; a document holding only beacons keeps it.
constexpr std::int32_t kNoCell = 9999;

// Folds only ASCII A-Z, so bytes outside that range must match exactly.
char foldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Paths compared as Windows compares file names, ignoring letter case. Every open compares its
// path with every loaded section, so this runs from the end, where paths in one tree differ.
bool sameFileName(const std::string& a, const std::string& b) {
    // Unequal lengths never match, and checking them first keeps the indexing of both strings in
    // range.
    if (a.size() != b.size())
        return false;
    // Counts i from size-1 down to 0; two empty strings skip the loop and compare equal.
    for (std::size_t i = a.size(); i-- > 0;) {
        if (foldedAscii(a[i]) != foldedAscii(b[i]))
            return false;
    }
    return true;
}

// Cuts toward zero, keeping values a library reports wrongly (huge, infinite) inside int range.
std::int32_t truncated(double v) { return static_cast<std::int32_t>(std::clamp(v, -1e9, 1e9)); }

// Drops one trailing separator but keeps a one-character path such as "/" whole.
std::string withoutTrailingSeparator(std::string path) {
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

} // namespace

// State of one open, shared by the read methods it calls. Any read may overwrite pending with its
// own failure, and whatever pending holds at the end is shown when nothing was read.
struct CTarnbrookDoc::Open {
    std::string path;
    bool reload = false;
    std::string pending = "Unsupported filetype";
    std::int64_t fileTime = 0;
    double north = 0.0, south = 0.0, east = 0.0, west = 0.0;
    bool needsRow = false; // a section of this file took the next, not yet added, row
    bool tmfRead = false;
};

// ClearSections here sets the cell bounds to their empty values before any file loads.
CTarnbrookDoc::CTarnbrookDoc() { ClearSections(); }

// Releases any TMF contexts still held, through tmf_ when it is set.
CTarnbrookDoc::~CTarnbrookDoc() { ClearSections(); }

// Each top-level open starts a fresh set of visited folders, so only folders reached within this
// one call are guarded against loops.
int CTarnbrookDoc::OpenTerrainFile(const std::string& path, bool quiet, bool reload) {
    std::set<FolderId> folders;
    return openPath(path, quiet, reload, folders);
}

int CTarnbrookDoc::openPath(const std::string& rawPath, bool quiet, bool reload, std::set<FolderId>& folders) {
    // An empty path returns 0 before any message, even when not quiet.
    if (rawPath.empty())
        return 0;
    std::error_code ec;
    // A folder's files are opened quietly one by one, and the folder itself always reports 0. If
    // is_directory fails, the error is held in ec and the path is tried as a file.
    if (std::filesystem::is_directory(rawPath, ec)) {
        openFolder(withoutTrailingSeparator(rawPath), folders);
        return 0;
    }

    Open open;
    open.path = rawPath;
    open.reload = reload;
    // Kept so shiftTrail can move the trail when this file lowers the minimum cell.
    const std::int32_t oldMinX = m_minCellX;
    const std::int32_t oldMinY = m_minCellY;
    // A path already loaded, compared without letter case, returns 0 with no message; a reload
    // goes on and refreshes its sections.
    if (!reload && isLoaded(open.path))
        return 0;
    BglFile file;
    // A file that cannot be opened also returns 0 without showing a message.
    if (!file.open(open.path))
        return 0;

    // Only the content decides the form; a file shorter than the header has neither.
    const auto header = readRecordAt<BglHeader>(file, 0);
    int read = 0;
    if (header && header->terrain.matches())
        read = readTerrainForm(file, header->terrain, open);
    else if (header && header->section.matches())
        read = readSectionForm(file, header->section, open);
    else
        open.pending = "Not a readable BGL";

    // Every section this open created took row fileList_.size(), and that value cannot change
    // until this add, so all new sections of one file share a single row.
    if (read > 0) {
        if (open.needsRow)
            fileList_.add(open.path);
        if (open.tmfRead)
            ResetTerrainCaches();
        shiftTrail(oldMinX, oldMinY);
    }
    // quiet suppresses both the error message and the fit to the window; messages_ may be null.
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
    // A path that cannot be stat'ed, or whose device and inode pair is already in the set, is
    // skipped.
    if (stat(path.c_str(), &st) != 0 ||
        !folders.insert({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)}).second)
        return;

    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    // Iteration stops at the first error and keeps the entries gathered so far.
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    // Sorting fixes the open order, which decides each file's row and which file's TMF extent
    // first places the map.
    std::sort(entries.begin(), entries.end());

    for (const auto& entry : entries) {
        std::error_code kindError;
        // Only folders whose names start with a dot are skipped; such files are still opened.
        if (std::filesystem::is_directory(entry, kindError) && entry.filename().string().starts_with("."))
            continue;
        openPath(entry.string(), true, false, folders);
    }
}

// Scans all five section lists, so its cost grows with the number of loaded sections.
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

int CTarnbrookDoc::readTerrainForm(const BglFile& file, const TerrainFormHeader& header, Open& open) {
    // A zero position means the file has no terrain header to read.
    if (header.terrainHeaderPos == 0) {
        open.pending = "No terrain data present";
        return 0;
    }
    const auto terrain = readRecordAt<TerrainHeader>(file, header.terrainHeaderPos);
    if (!terrain || !terrain->readable()) {
        open.pending = "Unreadable terrain header";
        return 0;
    }

    const std::uint32_t elevationPos = terrain->elevationPos();
    const std::uint32_t landclassPos = terrain->landclassPos();
    const std::uint32_t lwmPos = terrain->lwmPos();
    const std::uint32_t vtpPos = terrain->vtpPos();
    // Without the TMF library, TMF sections are never read and only set the message.
    const bool tmfLoaded = tmf_ != nullptr;
    // The last section present names the message, which shows only when nothing can be read.
    if (vtpPos)
        open.pending = "No VTP indexes found";
    if (lwmPos)
        open.pending = "No LWM indexes found";
    if (elevationPos)
        open.pending = tmfLoaded ? "No TMF elevation indexes found" : "TMFRender.dll not loaded - can't draw terrain";
    if (landclassPos)
        open.pending = tmfLoaded ? "No TMF class indexes found" : "TMFRender.dll not loaded - can't draw terrain";

    // Bounds and time are gathered once here; stampFromFile later copies them into each LWM and
    // VTP section.
    open.fileTime = file.modificationTime();
    open.north = header.northDegrees;
    open.south = header.southDegrees;
    open.east = header.eastDegrees;
    open.west = header.westDegrees;

    // Counts sections read, at most four. The reads run elevation, landclass, LWM, then VTP, so a
    // VTP failure is the last to overwrite pending.
    int read = 0;
    if (tmfLoaded && elevationPos && readTmf(file, elevationPos, TmfKind::Elevation, open))
        ++read;
    if (tmfLoaded && landclassPos && readTmf(file, landclassPos, TmfKind::Landclass, open))
        ++read;
    if (lwmPos && readLwm(file, lwmPos, open))
        ++read;
    if (vtpPos && readVtp(file, vtpPos, open))
        ++read;
    return read;
}

bool CTarnbrookDoc::readLwm(const BglFile& file, std::uint32_t pos, Open& open) {
    // A failure may come with content, and its message is still kept in case nothing else of the
    // file loads.
    SectionRead<LwmIndex> lwm = readLwmIndex(file, pos);
    if (!lwm.failure.empty())
        open.pending = lwm.failure;
    if (!lwm.content)
        return false;

    // The section is found or created before its cells load, so a reload refills the same section.
    TerrainSection& section = target(m_lwmSections, open);
    loadCellBlocks(file, lwm.content->cells, section);
    for (const IndexEntry& entry : lwm.content->cells.entries) {
        const LwmCellId cell = decodeLwmCellId(entry.cellId);
        // Both ends of the cell's column span widen the maximum column, while only its first
        // column can lower the minimum.
        growBounds(cell.column, cell.row, cell.lastColumn());
    }
    stampFromFile(section, open);
    section.version = lwm.content->version;
    return true;
}

bool CTarnbrookDoc::readVtp(const BglFile& file, std::uint32_t pos, Open& open) {
    SectionRead<VtpIndex> vtp = readVtpIndex(file, pos);
    if (!vtp.failure.empty())
        open.pending = vtp.failure;
    if (!vtp.content)
        return false;

    TerrainSection& section = target(m_vtpSections, open);
    loadCellBlocks(file, vtp.content->cells, section);
    for (const IndexEntry& entry : vtp.content->cells.entries) {
        const VtpCellId cell = decodeVtpCellId(entry.cellId);
        // A VTP cell covers one column, so its column is also its last.
        growBounds(cell.column, cell.row, cell.column);
    }
    stampFromFile(section, open);
    section.version = kVtpVersion;

    // A section whose texture list cannot be read keeps its cells without textures.
    std::optional<TextureList> textures = readTextureList(file, vtp.content->textureListPos);
    // A missing texture list leaves empty bytes and a count of 0, so later texture walks see
    // nothing.
    section.textures = textures ? std::move(textures->bytes) : std::vector<std::uint8_t>{};
    section.textureCount = textures ? textures->count : 0;
    return true;
}

// Reached only when tmf_ is set, since readTerrainForm checks tmfLoaded first.
bool CTarnbrookDoc::readTmf(const BglFile& file, std::uint32_t pos, TmfKind kind, Open& open) {
    SectionRead<TmfSection> tmf = readTmfSection(file, pos, kind, *tmf_);
    if (!tmf.failure.empty())
        open.pending = tmf.failure;
    if (!tmf.content)
        return false;

    const bool landclass = kind == TmfKind::Landclass;
    TerrainSection& section = target(landclass ? m_tmfClassSections : m_tmfElevationSections, open);
    // On reload, target hands back the existing section, whose old context must be released before
    // it is overwritten, or it would be left behind.
    deleteTmfContext(section);
    section.tmfContext = tmf.content->context;
    // In the map's row order the library's minimum latitude is the northern edge and its minimum
    // longitude the western one; the fields keep the order the library's users always used.
    section.north = tmf.content->minLat;
    section.east = tmf.content->minLong;
    section.south = tmf.content->maxLat;
    section.west = tmf.content->maxLong;
    section.cellCount = tmf.content->cellCount;
    section.dataSize = tmf.content->dataSize;
    section.textures = std::move(tmf.content->index);
    section.tmfCache.clear();
    // Clearing first makes resize fill every entry with a fresh default rather than keep stale
    // tiles.
    section.tmfCache.resize(static_cast<std::size_t>(section.cellCount));
    section.data = std::move(tmf.content->data);
    // Runs after the bounds fields are set, because it reads them.
    growBoundsFromTmf(section);
    section.version = landclass ? 1 : 0;
    section.fileTime = open.fileTime;
    section.fileName = open.path;
    // Makes openPath reset the elevation tile caches once the open ends.
    open.tmfRead = true;
    return true;
}

int CTarnbrookDoc::readSectionForm(const BglFile& file, const SectionFormHeader& header, Open& open) {
    // With no beacons, no section is made and pending keeps its default message.
    auto records = readNavaids(file, header.sectionTablePos, header.sectionCount);
    if (records.empty())
        return 0;
    TerrainSection& section = target(m_navaidSections, open);
    section.navaids = std::move(records);
    // cellCount holds the beacon count. Beacons never call growBounds, so they leave the map
    // bounds alone.
    section.cellCount = static_cast<std::int32_t>(section.navaids.size());
    section.fileName = open.path;
    section.fileTime = file.modificationTime();
    return 1;
}

TerrainSection& CTarnbrookDoc::target(std::vector<TerrainSection>& list, Open& open) {
    // A reload reuses this list's section for the same file, keeping its row and contents slot.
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
    // needsRow is set only when no section of this file already holds a row.
    if (row == fileList_.size())
        open.needsRow = true;
    // emplace_back may reallocate, so references to earlier sections of this list do not survive
    // it.
    TerrainSection& section = list.emplace_back();
    section.listRow = row;
    section.fileName = open.path;
    return section;
}

// An LWM or VTP section takes its bounds from the file's BGL header.
void CTarnbrookDoc::stampFromFile(TerrainSection& section, const Open& open) const {
    section.north = open.north;
    section.south = open.south;
    section.east = open.east;
    section.west = open.west;
    section.fileTime = open.fileTime;
    section.fileName = open.path;
}

// Maximum column uses lastColumn and minimum column uses column; rows use one value for both ends.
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
    // For example, east -0.5 gives 179.5 × 2.1333 = 382.93, truncated to 382, and north 51.5 gives
    // 38.5 × 2.8444 = 109.51, truncated to 109. A NaN fails every comparison below, so it leaves
    // the bounds untouched.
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
    // With no trail, or when the minimum cell did not move, nothing shifts.
    if (m_trail.empty() || (oldMinX == m_minCellX && oldMinY == m_minCellY))
        return;
    // The trail is stored relative to the minimum cell; keep it on the same ground.
    const std::int64_t dx = (static_cast<std::int64_t>(oldMinX) - m_minCellX) * 8192;
    // For example, if the minimum X drops from 10 to 8, dx = 2 × 8192 = 16384 and each point moves
    // by that much.
    const std::int64_t dy = (static_cast<std::int64_t>(oldMinY) - m_minCellY) * 8192;
    for (TrailPoint& point : m_trail) {
        // A point at (0, 0) counts as unset and stays there.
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
    // Uses the smaller window side and the larger cell span, at least 1. For example, 640 × 480
    // with spans of 10 and 4 gives 480 / 10 = 48 pixels per cell; the spans are taken in 64 bits
    // so extreme bounds cannot overflow.
    const int n = std::min(size->width, size->height);
    const std::int64_t d = std::max<std::int64_t>(
        1, std::max<std::int64_t>(static_cast<std::int64_t>(m_maxCellX) - m_minCellX,
                                  static_cast<std::int64_t>(m_maxCellY) - m_minCellY));
    m_pixelsPerCell = static_cast<double>(n) / static_cast<double>(d);
}

void CTarnbrookDoc::ClearSections() {
    // Contexts are released before the lists are cleared, since clearing drops their pointers.
    for (auto* list : {&m_tmfElevationSections, &m_tmfClassSections}) {
        for (TerrainSection& section : *list)
            deleteTmfContext(section);
    }
    m_lwmSections.clear();
    m_vtpSections.clear();
    m_tmfElevationSections.clear();
    m_tmfClassSections.clear();
    m_navaidSections.clear();
    StopTrail();
    m_minCellX = kNoCell;
    m_minCellY = kNoCell;
    // Maximum bounds reset to 1, not kNoCell; only the minima use the empty marker.
    m_maxCellX = 1;
    m_maxCellY = 1;
    m_panX = 0;
    m_panY = 0;
}

double CTarnbrookDoc::PixelToLatitude(double y) const {
    // With only beacons or landclass loaded there is no map data, and 0 is returned.
    if (!hasMapData())
        return 0.0;
    // For example, with y 0, m_panY 0 and m_minCellY 109, this gives 90 - 109 × 0.3515625 =
    // 51.6796875.
    return 90.0 - ((y / (m_pixelsPerCell * (1.0 / 8192)) - m_panY) * (1.0 / 8192) + m_minCellY) * 0.3515625;
}

double CTarnbrookDoc::PixelToLongitude(double x) const {
    if (!hasMapData())
        return 0.0;
    return ((x / (m_pixelsPerCell * (1.0 / 8192)) - m_panX) * (1.0 / 8192) + m_minCellX) * 0.46875 - 180.0;
}

void CTarnbrookDoc::StartTrail() {
    // Allocates only when the trail is empty, so restarting a running trail keeps its buffer and
    // only resets the count; a negative capacity gives an empty trail.
    if (m_trail.empty())
        m_trail.assign(static_cast<std::size_t>(std::max(0, m_trailCapacity)), TrailPoint{});
    m_trailCount = 0;
}

void CTarnbrookDoc::StopTrail() {
    m_trail.clear();
    // Releases the buffer, so the next StartTrail allocates it again.
    m_trail.shrink_to_fit();
    m_trailCount = 0;
}

void CTarnbrookDoc::ResetTerrainCaches() {
    // Only elevation sections hold tiles to reset here; landclass caches are not touched.
    for (TerrainSection& section : m_tmfElevationSections) {
        for (TmfCacheEntry& entry : section.tmfCache) {
            entry.tile.reset();
            entry.tileX = -1;
            entry.tileY = -1;
        }
    }
}

void CTarnbrookDoc::deleteTmfContext(TerrainSection& section) {
    // Without tmf_ the context cannot be deleted, but the pointer is still dropped.
    if (section.tmfContext && tmf_)
        tmf_->TMFDeleteContext(section.tmfContext);
    section.tmfContext = nullptr;
}

bool CTarnbrookDoc::hasMapData() const {
    // Navaid and landclass sections alone do not count as map data.
    return m_lwmSectionCount() > 0 || m_vtpSectionCount() > 0 || m_tmfElevationSectionCount() > 0;
}

} // namespace tarnbrook
