#pragma once

// Helpers of the cross-program round trips: run bglc.exe on a source, open the BGL it wrote in a
// fresh document, export that document's whole extent, and compare what the reader kept.

#include "viewer/export/source_export.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace round_trip {

struct ProgramRun {
    int status = -1; // exit status; -1 when the program could not be started or was killed
    std::string errors;
};

// A program of the build tree named by VT_BUILD_DIR (a path below it, such as
// "standins/bglc/bglc.exe"), started with an argument list, never through a shell; its standard
// error is kept.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

// bglc.exe from the build tree.
ProgramRun runBglc(const std::string& source);

// What the reader kept of one LWM or VTP section, compared byte for byte between passes.
struct SectionBytes {
    std::uint16_t version = 0;
    std::vector<std::uint32_t> cellIds;
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t> textures;
    std::int32_t textureCount = 0;

    bool operator==(const SectionBytes&) const = default;
};

SectionBytes sectionBytes(const tarnbrook::TerrainSection& section);

// One pass: open the BGL quietly, keep its only section, export it as "<base>_LWM000.bgs" or
// "<base>_VTP000.bgs" and return that file's text.
struct Pass {
    int sectionsRead = 0;
    bool vtp = false;
    SectionBytes section;
    std::vector<int> polygons; // per cell; -1 for a block the walker could not walk to its end
    std::string exportPath;
    std::string exportText;
};
Pass openAndExport(const std::string& bgl, const std::string& base);

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

// The text from the line holding `marker` on: what survives a round trip unchanged.
std::string fromLine(const std::string& text, const std::string& marker);

// The macro lines only, so a hand-written source compares with the export by value: comments,
// carriage returns and empty lines dropped, every run of blanks and tabs one blank.
std::string macroLines(const std::string& text);

} // namespace round_trip
