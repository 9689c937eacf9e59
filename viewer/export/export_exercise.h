#pragma once

// Writes every LWM and VTP section of a document over its whole extent, as `tarnbrook /d` would,
// but into memory and with both position styles: what the fuzz target and the replay of its kept
// inputs run after opening a file. Header only; the export itself does not use it.

#include "viewer/export/lwm_source_writer.h"
#include "viewer/export/source_export.h"
#include "viewer/export/source_text.h"
#include "viewer/export/vtp_source_writer.h"
#include "viewer/reader/tarnbrook_doc.h"

namespace tarnbrook::exercise {

// The characters written, so the work cannot be optimised away.
inline std::size_t exportAll(const CTarnbrookDoc& doc) {
    const CellRegion region = sourceExportRegion(doc, documentCells(doc));
    std::size_t written = 0;
    for (const bool inMinutes : {false, true}) {
        const PositionStyle style{inMinutes, !inMinutes};
        for (const TerrainSection& section : doc.m_lwmSections) {
            SourceText text;
            writeLwmSource(text, section, region, style, "now");
            written += text.str().size();
        }
    }
    for (const TerrainSection& section : doc.m_vtpSections) {
        SourceText text;
        writeVtpSource(text, section, region, "now");
        written += text.str().size();
    }
    return written;
}

} // namespace tarnbrook::exercise
