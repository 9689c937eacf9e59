/*
 * Turns a parsed INF into a ResampleJob: readJob reads [Source], either one source or a
 * Multisource whose [Source1] to [SourceN] share one sample type, then [Destination];
 * destinationLod picks the LOD of the data cells. Reader wraps one section and turns each missing
 * key or unfit value into a ToolError starting with inf.at(line). SourceDir is taken from base and
 * SourceFile from SourceDir, both through nativePath.
 */
#include "standins/resample/resample_job.h"

#include "standins/tmf/lod_grid.h"
#include "standins/tmf/native_path.h"
#include "standins/tmf/tool_error.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tmf {

namespace fs = std::filesystem;

namespace {

// The classes' data cells: 257 samples across 256 LOD13 cells.
constexpr int kClassLod = 5;
// Source grids larger than this many samples a side are refused before anything is read.
constexpr double kLargestSide = 1 << 20;

// Holds references to the INF and one of its sections, which must outlive it.
class Reader {
public:
    Reader(const InfFile& inf, const InfSection& section) : inf_(inf), section_(section) {}

    const InfEntry& entry(const char* key) const {
        const InfEntry* e = section_.find(key);
        if (!e)
            throw ToolError(inf_.at(section_.line) + "[" + section_.name + "] has no " + key + " line");
        return *e;
    }
    const InfEntry* optional(const char* key) const { return section_.find(key); }

    std::string text(const char* key) const {
        const InfEntry& e = entry(key);
        // An INF value written as "" reaches here empty and is refused: "SourceFile is empty".
        if (e.value.empty())
            throw ToolError(inf_.at(e.line) + key + " is empty");
        return e.value;
    }

    double number(const InfEntry& e) const {
        const char* begin = e.value.c_str();
        char* end = nullptr;
        // strtod sets errno only on a range error, so it is cleared first.
        errno = 0;
        const double v = std::strtod(begin, &end);
        // Text left after the number is refused ("10.4x" stops at "x"), as are an empty value, an
        // out-of-range one, and "inf" or "nan", which parse but are not finite.
        if (e.value.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
            throw ToolError(inf_.at(e.line) + e.key + " = " + e.value + " is not a number");
        return v;
    }
    double number(const char* key) const { return number(entry(key)); }

    double positive(const char* key) const {
        const InfEntry& e = entry(key);
        const double v = number(e);
        // Refuses 0 and negatives: "CellYdimensionDeg = 0" gives "must be above 0".
        if (!(v > 0))
            throw ToolError(inf_.at(e.line) + e.key + " must be above 0");
        return v;
    }

    int whole(const InfEntry& e, double low, double high) const {
        const double v = number(e);
        // Both bounds are inclusive; 12.5 fails the floor test whatever the range.
        if (v != std::floor(v) || v < low || v > high)
            throw ToolError(inf_.at(e.line) + e.key + " = " + e.value + " must be a whole number from " +
                            std::to_string(static_cast<long>(low)) + " to " +
                            std::to_string(static_cast<long>(high)));
        // The largest high passed in is 1048576, so the cast fits an int.
        return static_cast<int>(v);
    }
    int whole(const char* key, double low, double high) const { return whole(entry(key), low, high); }

private:
    const InfFile& inf_;
    const InfSection& section_;
};

const InfSection& requireSection(const InfFile& inf, const std::string& name) {
    const InfSection* s = inf.section(name);
    if (!s)
        throw ToolError(inf.at(0) + "no [" + name + "] section");
    return *s;
}

SampleType sourceType(const InfFile& inf, const InfEntry& type) {
    if (sameName(type.value, "ElevS16LSB"))
        return SampleType::Elevation;
    if (sameName(type.value, "ClassU8"))
        return SampleType::Class;
    // "Multisource" is listed, but it is handled in readJob, so inside a [SourceN] section it
    // lands here.
    throw ToolError(inf.at(type.line) + "Type = " + type.value +
                    " is not a source type of ours (ElevS16LSB, ClassU8" + " or Multisource)");
}

SourceSpec readSource(const InfFile& inf, const InfSection& section, const fs::path& base, SampleType& type) {
    const Reader r(inf, section);
    // The Type is checked first, so a bad type is reported before any other key.
    type = sourceType(inf, r.entry("Type"));
    SourceSpec s;
    // SourceDir "." puts the file in the INF's own folder.
    const fs::path folder = nativePath(r.text("SourceDir"), base);
    s.file = nativePath(r.text("SourceFile"), folder);
    // fileLine keeps the SourceFile line for later messages about the file.
    s.fileLine = r.entry("SourceFile").line;
    s.lat = r.number("Lat");
    s.lon = r.number("Lon");
    s.cellsPerLine = r.whole("NumOfCellsPerLine", 1, kLargestSide);
    s.lines = r.whole("NumOfLines", 1, kLargestSide);
    s.cellX = r.positive("CellXdimensionDeg");
    s.cellY = r.positive("CellYdimensionDeg");
    // Without ScaleinMeters the scale stays 1.
    if (const InfEntry* scale = r.optional("ScaleinMeters"))
        s.scale = r.number(*scale);
    return s;
}

DestinationSpec readDestination(const InfFile& inf, const fs::path& base) {
    const InfSection& section = requireSection(inf, "Destination");
    const Reader r(inf, section);
    DestinationSpec d;
    // A missing LOD line or "Auto" leaves lod empty for destinationLod to fill; otherwise 0 to
    // kMaxLod.
    if (const InfEntry* lod = r.optional("LOD"); lod && !sameName(lod->value, "Auto"))
        d.lod = r.whole(*lod, 0, kMaxLod);
    const fs::path folder = nativePath(r.text("DestDir"), base);
    d.file = folder / (r.text("DestBaseFileName") + ".tmf");
    // Only 0 or 1 is accepted; 0 requires all four bounds below.
    d.useSourceDimensions = r.whole("UseSourceDimensions", 0, 1) == 1;
    if (!d.useSourceDimensions) {
        d.north = r.number("NorthLat");
        d.south = r.number("SouthLat");
        d.east = r.number("EastLong");
        d.west = r.number("WestLong");
        // Equal bounds are refused too, and the message names the [Destination] line.
        if (!(d.north > d.south) || !(d.east > d.west))
            throw ToolError(inf.at(section.line) +
                            "[Destination] needs NorthLat above SouthLat and EastLong above WestLong");
    }
    return d;
}

} // namespace

ResampleJob readJob(const InfFile& inf, const fs::path& base) {
    const InfSection& source = requireSection(inf, "Source");
    const Reader r(inf, source);
    ResampleJob job;
    const InfEntry& type = r.entry("Type");
    // A single source sets job.type itself through readSource.
    if (!sameName(type.value, "Multisource")) {
        job.sources.push_back(readSource(inf, source, base, job.type));
    } else {
        // From 1 to 64 sources, so sources is never empty.
        const int count = r.whole("NumberOfSources", 1, 64);
        for (int i = 1; i <= count; ++i) {
            const InfSection& each = requireSection(inf, "Source" + std::to_string(i));
            SampleType kind{};
            job.sources.push_back(readSource(inf, each, base, kind));
            // The error names the Type line of the first section whose type differs from those
            // before it.
            if (i > 1 && kind != job.type)
                throw ToolError(inf.at(Reader(inf, each).entry("Type").line) +
                                "the sources of a Multisource must all be elevations or all be classes");
            // After the loop job.type is the type all the sources share.
            job.type = kind;
        }
    }
    // Read after the sources, so a source error is reported first.
    job.destination = readDestination(inf, base);
    return job;
}

int destinationLod(const ResampleJob& job) {
    if (job.destination.lod)
        return *job.destination.lod;
    if (job.type == SampleType::Class)
        return kClassLod;
    // sources is never empty for a job from readJob.
    double finest = job.sources.front().cellX;
    for (const SourceSpec& s : job.sources)
        finest = std::min(finest, s.cellX);
    // A data cell at LOD L has 256 sample steps across 120 / 2^L degrees; the steps are to be no
    // wider than the source's, so no detail is lost.
    const double lod = std::ceil(std::log2(120.0 / (256.0 * finest)) - 1e-9);
    // A source coarser than LOD 0 gives a negative level, clamped to 0.
    return static_cast<int>(std::clamp(lod, 0.0, static_cast<double>(kMaxLod)));
}

} // namespace tmf
