#pragma once

#include "viewer/reader/client_size_port.h"
#include "viewer/reader/file_list.h"
#include "viewer/reader/message_port.h"
#include "viewer/reader/terrain_section.h"
#include "viewer/reader/tmf_render_api.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarnbrook {

class BglFile;
struct TerrainFormHeader;
struct SectionFormHeader;
enum class TmfKind;

// A trail position in sub-cell units relative to the corner (m_minCellX, m_minCellY); (0, 0) is a
// free slot.
struct TrailPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The viewer's document: every section read from BGL files, the loaded area in LOD8 cells, the
// pan and zoom of the map, the flight trail and the file list. Opening adds to what is loaded;
// only ClearSections removes anything. Lists grow one element at a time, so callers hold indexes,
// never element addresses, across an open.
class CTarnbrookDoc {
public:
    CTarnbrookDoc();
    ~CTarnbrookDoc();
    CTarnbrookDoc(const CTarnbrookDoc&) = delete;
    CTarnbrookDoc& operator=(const CTarnbrookDoc&) = delete;

    // The outside world. Without a message port failures are silent; without a client-size port
    // nothing is fitted; without the TMFRender entry points TMF sections are not read.
    void setMessagePort(MessagePort* messages) { messages_ = messages; }
    void setClientSizePort(const ClientSizePort* view) { view_ = view; }
    void setTmfRender(const TmfRenderApi* api) { tmf_ = api; }
    const TmfRenderApi* tmfRender() const { return tmf_; }

    // Opens a BGL file, or every file below a folder, and returns the number of sections read
    // from this path (0 for a folder and on any failure). quiet suppresses the error message and
    // the fit to the window; reload refreshes the sections of a file already loaded in place.
    int OpenTerrainFile(const std::string& path, bool quiet, bool reload);

    // Frees every section and the trail and resets the loaded area and the pan; the zoom and the
    // trail capacity stay. The file list's rows are the Close All command's to remove.
    void ClearSections();

    // Degrees at a pixel of the view; 0.0 while no LWM, VTP or TMF elevation section is loaded.
    double PixelToLatitude(double y) const;
    double PixelToLongitude(double x) const;

    void StartTrail();
    void StopTrail();

    // Drops every cached rendering of every TMF elevation section.
    void ResetTerrainCaches();

    FileList& fileList() { return fileList_; }
    const FileList& fileList() const { return fileList_; }

    // The element counts of the five lists.
    std::int32_t m_vtpSectionCount() const { return countOf(m_vtpSections); }
    std::int32_t m_lwmSectionCount() const { return countOf(m_lwmSections); }
    std::int32_t m_tmfElevationSectionCount() const { return countOf(m_tmfElevationSections); }
    std::int32_t m_tmfClassSectionCount() const { return countOf(m_tmfClassSections); }
    std::int32_t m_navaidSectionCount() const { return countOf(m_navaidSections); }

    std::int32_t m_maxCellX = 1;
    std::int32_t m_maxCellY = 1;
    std::int32_t m_panY = 0;
    std::int32_t m_panX = 0;
    std::int32_t m_minCellX = 9999;
    std::int32_t m_minCellY = 9999;
    double m_pixelsPerCell = 256.0;
    std::vector<TerrainSection> m_lwmSections;
    std::vector<TerrainSection> m_vtpSections;
    std::vector<TerrainSection> m_tmfElevationSections;
    std::vector<TerrainSection> m_tmfClassSections;
    std::vector<TerrainSection> m_navaidSections;
    std::vector<TrailPoint> m_trail; // empty: no trail
    std::int32_t m_trailCount = 0;
    std::int32_t m_trailCapacity = 1080;

private:
    struct Open; // the state of one file being opened
    using FolderId = std::pair<std::uint64_t, std::uint64_t>;

    int openPath(const std::string& path, bool quiet, bool reload, std::set<FolderId>& folders);
    void openFolder(const std::string& path, std::set<FolderId>& folders);
    bool isLoaded(const std::string& path) const;
    int readTerrainForm(const BglFile& file, const TerrainFormHeader& header, Open& open);
    int readSectionForm(const BglFile& file, const SectionFormHeader& header, Open& open);
    bool readLwm(const BglFile& file, std::uint32_t pos, Open& open);
    bool readVtp(const BglFile& file, std::uint32_t pos, Open& open);
    bool readTmf(const BglFile& file, std::uint32_t pos, TmfKind kind, Open& open);
    TerrainSection& target(std::vector<TerrainSection>& list, Open& open);
    void stampFromFile(TerrainSection& section, const Open& open) const;
    void growBounds(int column, int row, int lastColumn);
    void growBoundsFromTmf(const TerrainSection& section);
    void shiftTrail(int oldMinX, int oldMinY);
    void fitToWindow();
    void deleteTmfContext(TerrainSection& section);
    bool hasMapData() const;
    static std::int32_t countOf(const std::vector<TerrainSection>& list) {
        return static_cast<std::int32_t>(list.size());
    }

    FileList fileList_;
    MessagePort* messages_ = nullptr;
    const ClientSizePort* view_ = nullptr;
    const TmfRenderApi* tmf_ = nullptr;
};

} // namespace tarnbrook
