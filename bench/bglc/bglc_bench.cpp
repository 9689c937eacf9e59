// Assembling the LWM and VTP sources of a large project: about 25 MB of each, written the way the
// generator writes them (CR LF, blanks before macros, label per cell). Target: both under 2 s.

#include "standins/bglc/assembler.h"
#include "bench/result_hash.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace {

// 25 << 20 is 26,214,400 bytes. Each generator keeps adding cells until its data section alone
// reaches this size, so the whole text ends a little larger once the header, names and index are
// added.
const std::size_t kTargetBytes = 25u << 20;

std::string largeLwm()
{
    std::string head = "    include TDFMacros.inc\r\n    include TDFHeaders.inc\r\n\r\n"
                       "  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart\r\n\r\n"
                       "   LWMHeader  label  word\r\n\r\n"
                       "  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd\r\n\r\n    LWMStart  label word\r\n";
    std::string data, ids, entries;
    int cell = 0;
    // The size is checked only between cells, so the data can run past the target by up to one
    // whole cell. A cell is 32 groups of 2 polygons of 40 points.
    while (data.size() < kTargetBytes) {
        std::string d = std::to_string(cell);
        // Cells are laid out on a grid 500 wide. For example, cell 1234 gives x = 100 + 234 = 334
        // and y = 50 + 1234 / 500 = 52, so every cell gets its own name.
        int x = 100 + cell % 500, y = 50 + cell / 500;
        data += "\r\n  datamark_" + d + "     label  word\r\n";
        for (int group = 0; group < 32; ++group) {
            data += "\r\n  LWMDataAreaDrawPolygons 2,3,1," + std::to_string(group) + "," + std::to_string(group) + "\r\n";
            for (int poly = 0; poly < 2; ++poly) {
                data += "   LWMPoly2  40,0," + std::to_string(poly) + ", 12,0\r\n";
                for (int p = 0; p < 40; ++p)
                    data += "        LWMPoint  " + std::to_string(p * 6) + "," + std::to_string(255 - p * 6) + "\r\n";
            }
        }
        std::string name = "Cell_" + std::to_string(x) + "_" + std::to_string(y);
        ids += "   " + name + "  EQU LWMCellID  0,0,3," + std::to_string(x) + "," + std::to_string(y) + "\r\n";
        // Each entry runs from its own datamark label to the next cell's label. The last entry
        // therefore names a label that is written only after the loop ends.
        entries += "  LWMIndexEntry  " + name + ",LWMStart,datamark_" + d + ",datamark_" + std::to_string(cell + 1) + "\r\n";
        ++cell;
    }
    // This closing label is the end mark for the last index entry.
    data += "\r\n  datamark_" + std::to_string(cell) + "     label  word\r\n\r\n";
    // The index header's count is the final cell counter, which equals the number of entry lines
    // built in the loop.
    return head + data + "\r\n" + ids + "\r\n     LWMIndexStart  label word\r\n\r\n  LWMIndexHeader  " +
           std::to_string(cell) + ",LWMIndexData\r\n\r\n  LWMIndexData  label  word\r\n" + entries +
           "  LWMEnd  label  word\r\n";
}

std::string largeVtp()
{
    std::string data, ids, entries;
    int cell = 0;
    while (data.size() < kTargetBytes) {
        int x = 100 + cell % 500, y = 50 + cell / 500;
        // In the VTP text the cell label comes first with no blank line before it, unlike the LWM
        // layout.
        data += "datamark_v" + std::to_string(cell) + " label word\r\n";
        for (int line = 0; line < 40; ++line) {
            data += "\r\n\r\nVTPDataArea 1, 1, 0, 0\r\nVTPLayer 5, 0\r\nVTPNumTexturesInLayer 1, 0\r\n"
                    "VTPTextureId  0, 0\r\nVTPPolyCount 1, 0 \r\n\r\nVTPPolyMethod2 31, 1, 0\r\nVTPPolyMethod2Ex  22\r\n\r\n"
                    "VTPWidePoint  4100, 1,  4200, 0\r\nVTPWidePointWidth 1\r\n";
            // The loop starts at 1 because the first wide point, flagged 1, is written above. This
            // loop adds 51 middle points flagged 0, and a final point flagged 1 follows.
            for (int p = 1; p < 52; ++p)
                data += "VTPWidePoint  " + std::to_string(4100 + p * 100) + ", 0,  " + std::to_string(4200 + p * 50) + ", 0\r\n";
            data += "VTPWidePoint  9300, 1,  6800, 0\r\nVTPWidePointWidth 0\r\n";
        }
        std::string name = "Cellv_" + std::to_string(x) + "_" + std::to_string(y);
        ids += name + " EQU VTPCellID 0, " + std::to_string(x) + ", " + std::to_string(y) + "\r\n";
        entries += "VTPIndexEntry " + name + ", VTPStart, datamark_v" + std::to_string(cell) + ", datamark_v" +
                   std::to_string(cell + 1) + "\r\n";
        ++cell;
    }
    data += "datamark_v" + std::to_string(cell) + " label word\r\n\r\n";
    return "include TDFHeaders.inc\r\ninclude TDFMacros.inc\r\n\r\nBGLHeader  50, 40, 60, 40, TerrainHeaderStart, VTPHeader\r\n"
           "VTPHeader label word\r\nVTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd\r\n\r\nVTPStart label word\r\n" +
           data + ids + "\r\nVTPIndexStart label word\r\nVTPIndexHeader  " + std::to_string(cell) +
           ", VTPIndexData, VTPStart\r\nVTPIndexData label word\r\n" + entries +
           "\r\n\r\nTextureStart label word\r\n\r\nVTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd\r\n"
           "\r\nTextureIndexStart label word\r\n\r\nVTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1\r\n"
           "TextureDataStart label word\r\n\r\ntexturemark_0 label word\r\nVTPTextureName \"1012\"\r\n"
           "VTPTextureType 2, 0, 0, 4\r\n\r\ntexturemark_1 label word\r\nTextureDataEnd label word\r\n\r\nVTPEnd label word\r\n";
}

void assembleOrFail(benchmark::State& state, const std::string& name, const std::string& text,
                    bench::ResultHash& hash)
{
    // Each call assembles the full text from scratch, so every iteration pays for the whole
    // source.
    bglc::AssemblyResult r = bglc::assemble(name, text);
    // The error message is the first diagnostic's text, or "failed" when the result carries no
    // diagnostics.
    if (!r.ok)
        state.SkipWithError((r.diagnostics.empty() ? std::string("failed") : r.diagnostics[0].text()).c_str());
    // This keeps the assembled bytes from being discarded as unused.
    benchmark::DoNotOptimize(r.bytes.data());
    // Both the ok flag and every output byte go into the hash.
    hash.value(r.ok);
    hash.bytes(r.bytes.data(), r.bytes.size());
}

// One iteration assembles both files of the project: the 50 MB figure.
void BM_AssembleLwmAndVtp(benchmark::State& state)
{
    // These are function-local statics, so each text is built once per process and its generation
    // time stays outside the timed loop.
    static const std::string lwm = largeLwm(), vtp = largeVtp();
    std::string hashes;
    // The hashes are rebuilt on every iteration, and only the last string is kept for the label.
    for (auto _ : state) {
        bench::ResultHash lwmHash, vtpHash;
        assembleOrFail(state, "big_LWM.asm", lwm, lwmHash);
        assembleOrFail(state, "big_VTP.asm", vtp, vtpHash);
        hashes = "LWM " + lwmHash.hex() + " VTP " + vtpHash.hex();
    }
    // The throughput counts both sources once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (lwm.size() + vtp.size())));
    // This counter is in units of 1 << 20 bytes, the same units as kTargetBytes.
    state.counters["source_MB"] = static_cast<double>(lwm.size() + vtp.size()) / (1 << 20);
    // The label shows both output hashes, so two runs can be compared by their results as well as
    // their times.
    state.SetLabel(hashes);
}
BENCHMARK(BM_AssembleLwmAndVtp)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor beside it: one pass over both sources that cuts every line into words, hashes each
// name and parses each number. The assembler reads every line at least this far.
void BM_AssembleFloor(benchmark::State& state)
{
    // These statics belong to this function, separate from those in the function above, so the
    // texts are generated a second time here.
    static const std::string lwm = largeLwm(), vtp = largeVtp();
    for (auto _ : state) {
        std::uint64_t names = 0;
        double numbers = 0;
        for (const std::string* text : {&lwm, &vtp}) {
            const char* p = text->data();
            const char* end = p + text->size();
            while (p < end) {
                const char c = *p;
                // A name starts with a letter or underscore, and digits may follow inside it.
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') {
                    std::uint64_t h = 14695981039346656037ULL;
                    while (p < end && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_'))
                        h = (h ^ static_cast<unsigned char>((*p++) | 0x20)) * 1099511628211ULL;
                    names += h;
                } else if ((c >= '0' && c <= '9') || c == '-') {
                    double v = 0;
                    p = std::from_chars(p, end, v).ptr;
                    // A minus sign with no number after it leaves from_chars where it began with v
                    // = 0. Stepping past the sign keeps the scan from looping on the same
                    // character.
                    if (c == '-' && v == 0)
                        ++p;
                    numbers += v;
                } else {
                    ++p;
                }
            }
        }
        // Using both sums keeps the scan from being optimised away.
        benchmark::DoNotOptimize(names);
        benchmark::DoNotOptimize(numbers);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (lwm.size() + vtp.size())));
}
BENCHMARK(BM_AssembleFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
