#include "viewer/export/batch_export.h"

#include "viewer/export/source_export.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace tarnbrook {

namespace {

bool isBatchSwitch(const std::string& arg) {
    return arg.size() == 2 && arg[0] == '/' && std::tolower(static_cast<unsigned char>(arg[1])) == 'd';
}

// The program's "--" options that take a value; their values are not paths either.
bool isOptionWithValue(const std::string& arg) { return arg == "--render" || arg == "--size" || arg == "--geojson"; }

// Every argument that is no known switch is a path: on Linux an absolute path starts with "/" too.
std::vector<std::string> pathArguments(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (isBatchSwitch(args[i]))
            continue;
        if (isOptionWithValue(args[i])) {
            ++i;
            continue;
        }
        paths.push_back(args[i]);
    }
    return paths;
}

bool insideGrid(int column, int row) { return column >= 0 && column <= 767 && row >= 0 && row <= 511; }

} // namespace

bool isBatchSourceExport(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), isBatchSwitch);
}

std::string batchOutputName(const std::string& firstPath) {
    // Only a dot in the file name itself starts the extension, never one in a folder name.
    const std::size_t nameStart = firstPath.find_last_of("/\\");
    const std::size_t dot = firstPath.rfind('.');
    if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
        return firstPath + ".bgs";
    return firstPath.substr(0, dot) + ".bgs";
}

int runBatchSourceExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const SourceExportBoxes& stored) {
    const std::vector<std::string> paths = pathArguments(args);
    if (paths.empty()) {
        err << "No file to export: give the BGL files after /d\n";
        return 2;
    }

    CTarnbrookDoc doc;
    int sections = 0;
    for (const std::string& path : paths)
        sections += doc.OpenTerrainFile(path, true, false);
    if (sections == 0 && doc.m_lwmSections.empty() && doc.m_vtpSections.empty()) {
        err << "No file could be loaded\n";
        return 1;
    }
    if (!insideGrid(doc.m_minCellX, doc.m_minCellY)) {
        err << "Nothing to export: no terrain cells were loaded\n";
        return 1;
    }

    SourceExportRequest request;
    request.baseName = exportBaseName(batchOutputName(paths.front()));
    const ExportCells cells = documentCells(doc);
    request.region = sourceExportRegion(doc, cells);
    // The batch run writes every section, whatever the drawing switches were left at.
    request.boxes = stored;
    request.boxes.drawLwms = true;
    request.boxes.drawVtps = true;
    const SourceExportResult result = exportSource(doc, request);
    for (const std::string& error : result.errors)
        err << error << "\n";
    out << savedReport(result.fileCount);
    return result.errors.empty() ? 0 : 1;
}

} // namespace tarnbrook
