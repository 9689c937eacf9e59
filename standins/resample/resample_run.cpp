/*
 * Reads the INF text, turns it into a job and loads every source grid before resampling starts. It
 * then resamples them into one section and stores it as the elevation or the landclass part of a
 * new TMF file. The destination folder is created if needed, and the file is written through
 * writeFileSafely. Errors from resample carry no INF position, so they get the file's line-0
 * prefix; source load errors already carry their own SourceFile line.
 */
#include "standins/resample/resample_run.h"

#include "standins/resample/resample_job.h"
#include "standins/resample/resampler.h"
#include "standins/resample/source_grid.h"
#include "standins/tmf/file_io.h"
#include "standins/tmf/tmf_file.h"
#include "standins/tmf/tool_error.h"

#include <string>
#include <system_error>

namespace tmf {

namespace fs = std::filesystem;

fs::path runResample(const fs::path& infPath) {
    const std::vector<std::uint8_t> text = readFile(infPath);
    const InfFile inf(infPath.string(),
                      std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    const ResampleJob job = readJob(inf, infPath.parent_path());
    std::vector<SourceGrid> sources;
    for (const SourceSpec& spec : job.sources)
        sources.push_back(SourceGrid::load(spec, job.type, inf));

    Section section;
    try {
        section = resample(job, sources);
    } catch (const ToolError& e) {
        // Prefixes the INF position, which the tests show as "INF:0: ", because resample's own
        // messages name no line.
        throw ToolError(inf.at(0) + e.what());
    }
    // An empty section means no cell had data anywhere but on its border samples. Failing here,
    // before anything is written, leaves any older output file as it was.
    if (section.cells.empty())
        throw ToolError(inf.at(0) + "no source has data inside the destination area: nothing to write");

    TmfFile out;
    (job.type == SampleType::Elevation ? out.elevation : out.landclass) = std::move(section);
    const fs::path target = job.destination.file;
    std::error_code error;
    // The error_code form reports failure without throwing; a folder that already exists is not an
    // error.
    fs::create_directories(target.parent_path(), error);
    if (error)
        throw ToolError(inf.at(0) + "cannot make the folder " + target.parent_path().string() + ": " +
                        error.message());
    writeFileSafely(target, encodeTmfFile(out));
    return target;
}

} // namespace tmf
