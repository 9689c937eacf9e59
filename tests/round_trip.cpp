/*
 * Starts programs of the build tree with posix_spawn and gives the round-trip tests their file
 * helpers. The child's standard error goes to a temporary file that is read back into the result.
 * openAndExport opens a BGL in a fresh document and requires exactly one LWM or VTP section. It
 * then copies that section's cell blocks through sectionBytes, counts polygons per cell with the
 * matching walker, and exports the document's cells, reading back the single file written.
 * fromLine and macroLines cut source text down so that two sources compare by value.
 */
#include "tests/round_trip.h"

#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/vtp_walker.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace round_trip {

namespace {

// Polygons per cell, as the walkers find them.
std::vector<int> polygonCounts(const tarnbrook::TerrainSection& section, bool vtp) {
    // One type implements both visitor interfaces, so either walker can drive it; each polygon
    // callback adds one.
    struct Counter : tarnbrook::LwmVisitor, tarnbrook::VtpVisitor {
        int polygons = 0;
        void polygon(const tarnbrook::LwmGroup&, const tarnbrook::LwmPolygon&) override { ++polygons; }
        void polygon(const tarnbrook::VtpPolygon&) override { ++polygons; }
    };
    std::vector<int> counts;
    tarnbrook::VtpWalker walker;
    for (const tarnbrook::CellIndexEntry& cell : section.cells) {
        // A fresh counter for each cell keeps the counts per cell rather than running totals.
        Counter counter;
        const auto block = std::span(section.data).subspan(static_cast<std::size_t>(cell.offset),
                                                           static_cast<std::size_t>(cell.size));
        // A block the walker cannot walk to its end records -1 instead of a partial count.
        const bool whole = vtp ? walker.walk(block, counter) : tarnbrook::walkLwmCell(section.version, block, counter);
        counts.push_back(whole ? counter.polygons : -1);
    }
    return counts;
}

} // namespace

ProgramRun runProgram(const std::string& name, const std::vector<std::string>& args) {
    const char* build = std::getenv("VT_BUILD_DIR");
    if (!build)
        return {-1, "VT_BUILD_DIR is not set: run the test through ctest"};
    const std::string program = std::string(build) + "/" + name;
    // mkstemp rewrites the XXXXXX in place, so the array then names the file; the descriptor is
    // closed because the child reopens the path itself with O_TRUNC.
    char errors[] = "/tmp/program-stderr-XXXXXX";
    const int fd = mkstemp(errors);
    if (fd < 0)
        return {-1, "cannot make a file for the standard error"};
    ::close(fd);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors, O_WRONLY | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ProgramRun run;
    // status keeps its -1 when the spawn fails or the child did not exit normally, for example
    // when a signal killed it.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    } else {
        run.errors = "cannot start " + program + "\n";
    }
    posix_spawn_file_actions_destroy(&actions);
    // The error file is read even after a failed spawn, so its contents follow the "cannot start"
    // line.
    run.errors += readText(errors);
    std::filesystem::remove(errors);
    return run;
}

ProgramRun runBglc(const std::string& source) { return runProgram("standins/bglc/bglc.exe", {source}); }

SectionBytes sectionBytes(const tarnbrook::TerrainSection& section) {
    SectionBytes bytes;
    bytes.version = section.version;
    for (const tarnbrook::CellIndexEntry& cell : section.cells) {
        bytes.cellIds.push_back(cell.cellId);
        const auto begin = section.data.begin() + cell.offset;
        bytes.blocks.emplace_back(begin, begin + cell.size);
    }
    bytes.textures = section.textures;
    bytes.textureCount = section.textureCount;
    return bytes;
}

Pass openAndExport(const std::string& bgl, const std::string& base) {
    tarnbrook::CTarnbrookDoc doc;
    Pass pass;
    pass.sectionsRead = doc.OpenTerrainFile(bgl, true, false);
    // Any other outcome returns a pass with only sectionsRead filled in: vtp false and every other
    // field empty.
    if (pass.sectionsRead != 1 || doc.m_lwmSections.size() + doc.m_vtpSections.size() != 1)
        return pass;
    pass.vtp = !doc.m_vtpSections.empty();
    const tarnbrook::TerrainSection& section = pass.vtp ? doc.m_vtpSections.front() : doc.m_lwmSections.front();
    pass.section = sectionBytes(section);
    pass.polygons = polygonCounts(section, pass.vtp);

    tarnbrook::SourceExportRequest request;
    request.baseName = base;
    request.region = tarnbrook::sourceExportRegion(doc, tarnbrook::documentCells(doc));
    const tarnbrook::SourceExportResult result = tarnbrook::exportSource(doc, request);
    // exportPath and exportText stay empty unless the export wrote exactly one file.
    if (result.files.size() == 1) {
        pass.exportPath = result.files.front();
        pass.exportText = readText(pass.exportPath);
    }
    return pass;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string fromLine(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return {};
    // The search runs backwards from the match, so for "a\nb X" and marker "X" the result starts
    // at "b X"; without an earlier newline it starts at the beginning.
    const std::size_t lineStart = text.rfind('\n', at);
    return text.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
}

std::string macroLines(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Everything from the first ';' on is dropped; a line without one is kept whole.
        line = line.substr(0, line.find(';'));
        std::string tidy;
        // Blanks before the first word are dropped and each later run becomes one space, so
        // "\tLWMPoint\t0,  0" becomes "LWMPoint 0, 0".
        for (char c : line) {
            const bool blank = c == ' ' || c == '\t' || c == '\r';
            if (!blank)
                tidy += c;
            else if (!tidy.empty() && tidy.back() != ' ')
                tidy += ' ';
        }
        // The loop leaves at most one trailing space; removing it lets lines that were only blanks
        // or comment be skipped below.
        while (!tidy.empty() && tidy.back() == ' ')
            tidy.pop_back();
        if (!tidy.empty())
            out += tidy + "\n";
    }
    return out;
}

} // namespace round_trip
