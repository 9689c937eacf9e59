/*
 * Drives the source export: it checks and sizes the cell rectangle, then writes one .bgs file for
 * each ticked LWM or VTP section through the section writers. checkExportCells pulls the dialog's
 * corners into the document's extent, and sourceExportRegion turns the rectangle into the
 * CellRegion the writers draw on. exportSource walks both section lists in order and writes each
 * file to a temporary that is renamed into place. Outcomes collect in a SourceExportResult, whose
 * fileCount feeds savedReport.
 */
#include "viewer/export/source_export.h"

#include "viewer/export/source_head.h"
#include "viewer/export/source_text.h"
#include "viewer/export/vtp_source_writer.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace tarnbrook {

namespace {

constexpr double kExportPixelsPerCell = 16.0;

// Base "out", kind "LWM" and index 7 give "out_LWM007.bgs"; an index past 999 keeps all of its
// digits.
std::string numberedName(const std::string& base, const char* kind, std::size_t index) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%s%03zu.bgs", kind, index);
    return base + suffix;
}

// NotOpened is kept apart from Failed because record counts neither, but only Failed adds an
// error.
enum class FileOutcome { NotOpened, Written, Failed };

// Writes beside the target and renames over it when complete, so a failed write leaves no
// half-written file behind and the previous one stays.
FileOutcome writeFile(const std::string& path, const std::function<void(SourceText&)>& write) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return FileOutcome::NotOpened;
    // The text arrives in large blocks already; a stdio buffer would only copy it once more.
    std::setvbuf(file, nullptr, _IONBF, 0);
    bool ok;
    {
        SourceText text(file);
        write(text);
        // text.flush writes the last partial block and reports whether any block failed; the two
        // checks below add stdio's own flush and close.
        ok = text.flush();
    }
    // ok is placed after each call, so an earlier failure never skips the fflush or the fclose.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    // rename with an error_code reports failure there instead of throwing, so a failed rename also
    // ends in Failed.
    if (ok)
        std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        // remove reuses error, and its own failure is ignored because the outcome is Failed either
        // way.
        std::filesystem::remove(temporary, error);
        return FileOutcome::Failed;
    }
    return FileOutcome::Written;
}

void record(SourceExportResult& result, const std::string& path, FileOutcome outcome) {
    if (outcome == FileOutcome::Written) {
        result.files.push_back(path);
        ++result.fileCount;
    } else if (outcome == FileOutcome::Failed) {
        result.errors.push_back("Failed to write " + path);
    }
}

} // namespace

// Each corner is checked after the ones before it: an x0 outside the extent goes to the minimum,
// an x1 below x0 is raised to x0, and an x1 past the maximum is lowered. For extent 0..9 with x0
// 12 and x1 5, x0 becomes 0, x1 stays 5, and changed is true.
CheckedCells checkExportCells(const CTarnbrookDoc& doc, const ExportCells& cells) {
    CheckedCells checked{cells, false};
    ExportCells& c = checked.cells;
    // fix marks a change only when the value really differs, so a corner that is already at the
    // minimum does not set changed.
    auto fix = [&](int& value, int replacement) {
        if (value != replacement) {
            value = replacement;
            checked.changed = true;
        }
    };
    if (c.x0 < doc.m_minCellX || c.x0 > doc.m_maxCellX)
        fix(c.x0, doc.m_minCellX);
    if (c.x1 < c.x0)
        fix(c.x1, c.x0);
    if (c.x1 > doc.m_maxCellX)
        fix(c.x1, doc.m_maxCellX);
    if (c.y0 < doc.m_minCellY || c.y0 > doc.m_maxCellY)
        fix(c.y0, doc.m_minCellY);
    if (c.y1 < c.y0)
        fix(c.y1, c.y0);
    if (c.y1 > doc.m_maxCellY)
        fix(c.y1, doc.m_maxCellY);
    return checked;
}

ExportCells documentCells(const CTarnbrookDoc& doc) {
    return ExportCells{doc.m_minCellX, doc.m_minCellY, doc.m_maxCellX, doc.m_maxCellY};
}

CellRegion sourceExportRegion(const CTarnbrookDoc& doc, const ExportCells& cells) {
    CellRegion region;
    region.minCellX = doc.m_minCellX;
    region.minCellY = doc.m_minCellY;
    // With minCellX 100 and x0 102 the pan is (100 - 102) * 8192 = -16384.
    region.panX = (doc.m_minCellX - cells.x0) * 8192;
    region.panY = (doc.m_minCellY - cells.y0) * 8192;
    region.pixelsPerCell = kExportPixelsPerCell;
    // Corners are inclusive, hence the + 1: cells 100..102 give 3 * 16 = 48 pixels.
    region.width = (cells.x1 - cells.x0 + 1) * kExportPixelsPerCell;
    region.height = (cells.y1 - cells.y0 + 1) * kExportPixelsPerCell;
    return region;
}

// The last four characters are cut whatever they are; a path shorter than four gives an empty
// string.
std::string exportBaseName(const std::string& path) { return path.substr(0, path.size() - std::min<std::size_t>(4, path.size())); }

SourceExportResult exportSource(const CTarnbrookDoc& doc, const SourceExportRequest& request) {
    SourceExportResult result;
    const FileList& rows = request.rows ? *request.rows : doc.fileList();
    // The time is taken once, so every file of one export carries the same date.
    const std::string createdAt = request.createdAt.empty() ? localDateTime() : request.createdAt;
    const PositionStyle style{request.boxes.positionInMinutes, request.boxes.adjustMsFiles};

    if (request.boxes.drawLwms) {
        for (std::size_t i = 0; i < doc.m_lwmSections.size(); ++i) {
            const TerrainSection& section = doc.m_lwmSections[i];
            if (!rows.isChecked(section.listRow))
                continue;
            // The number is the section's index in the document's list, not a count of written
            // files, so a skipped section leaves a gap, such as LWM001 with no LWM000.
            const std::string path = numberedName(request.baseName, "LWM", i);
            record(result, path, writeFile(path, [&](SourceText& out) {
                       writeLwmSource(out, section, request.region, style, createdAt);
                   }));
        }
    }
    if (request.boxes.drawVtps) {
        for (std::size_t i = 0; i < doc.m_vtpSections.size(); ++i) {
            const TerrainSection& section = doc.m_vtpSections[i];
            if (!rows.isChecked(section.listRow))
                continue;
            const std::string path = numberedName(request.baseName, "VTP", i);
            record(result, path, writeFile(path, [&](SourceText& out) {
                       writeVtpSource(out, section, request.region, createdAt);
                   }));
        }
    }
    return result;
}

// Only exactly one gives the singular; zero and negative counts take "files".
std::string savedReport(int fileCount) {
    return std::to_string(fileCount) + " file" + (fileCount == 1 ? "" : "s") + " saved\n";
}

} // namespace tarnbrook
