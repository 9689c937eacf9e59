/*
 * Runs a Tools import: the extension picks a reader and a join rule, the file is read whole, the
 * target bitmap is made ready, and the reader feeds points to an ImportDrawer that draws them and
 * gathers their extent. Then the extent is listed, blank.bmp is applied (LOAD, MERGE) or the SET
 * BOUNDS area is derived, and reportImportEnd settles the outcome. Every check that can fail
 * without touching the image comes before prepareImportTarget.
 */
#include "generator/mapfiles/data_import.h"

#include "generator/mapfiles/blank_template.h"
#include "generator/mapfiles/shape_readers.h"
#include "generator/model/bmp_file.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

#include <new>
#include <string_view>

namespace varnock {

namespace {

enum class ImportFormat { Mp, Bln, Ung, Dat };

// Files shorter than this hold no data worth reading.
constexpr std::size_t kShortestFile = 11;

// Letter case matters: only ".bln" has an upper-case spelling accepted, so "x.MP" or "x.Dat" are
// refused as unknown.
std::optional<ImportFormat> formatOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".mp")
        return ImportFormat::Mp;
    if (extension == ".bln" || extension == ".BLN")
        return ImportFormat::Bln;
    if (extension == ".ung")
        return ImportFormat::Ung;
    if (extension == ".dat")
        return ImportFormat::Dat;
    return std::nullopt;
}

// How far apart two points may be and still be joined: under 0.05 degrees for ".mp", under 500
// pixels for ".bln" (499 is joined, 500 leaves a gap), any distance for ".ung" and ".dat".
JoinRule joinRuleOf(ImportFormat f) {
    switch (f) {
    case ImportFormat::Mp:
        return JoinRule::Within005Degrees;
    case ImportFormat::Bln:
        return JoinRule::Within500Pixels;
    case ImportFormat::Ung:
    case ImportFormat::Dat:
        break;
    }
    return JoinRule::Always;
}

} // namespace

std::string importStartText(ImportMode mode) {
    switch (mode) {
    case ImportMode::Load:
        return "Loading data....";
    case ImportMode::Merge:
        return "Merging data....";
    case ImportMode::SetBounds:
        break;
    }
    return " Setting bounds....";
}

namespace {

// Puts the message in the status line and returns a result holding only the outcome: no bounds and
// no points read.
ImportResult refuse(ImportOutcome outcome, Reporter& reporter, const std::string& message) {
    reporter.status(message);
    ImportResult r;
    r.outcome = outcome;
    return r;
}

// The product is taken in 64 bits so two sides each within kMaxBitmapSide cannot overflow int
// before the pixel limit is compared; zero or negative sides fail first.
bool drawableSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           static_cast<std::int64_t>(width) * height <= kMaxBitmapPixels;
}

} // namespace

std::optional<ImportResult> prepareImportTarget(ImportMode mode, const ImportArea& a, EditorImage& image,
                                                Reporter& reporter) {
    if (mode == ImportMode::SetBounds)
        return std::nullopt;
    // Checked for MERGE too, so a bad O/P BITMAP SIZE refuses a merge even though the merge draws
    // on the current bitmap.
    if (!drawableSize(a.width, a.height))
        return refuse(ImportOutcome::Refused, reporter,
                      "Import refused: O/P BITMAP SIZE " + formatNumberTrimmed(a.width) + " x " +
                          formatNumberTrimmed(a.height) + " is not a bitmap size the editor can hold.");
    if (mode == ImportMode::Merge) {
        if (image.pixels.width() == 0 || image.pixels.height() == 0)
            return refuse(ImportOutcome::Refused, reporter,
                          "Nothing to merge into: load an editor bitmap (or LOAD the import) first.");
        return std::nullopt;
    }
    // The new grid is built before it replaces the old one, so when allocation throws the editor
    // keeps its current bitmap.
    try {
        PixelGrid fresh(a.width, a.height);
        image.pixels = std::move(fresh);
    } catch (const std::bad_alloc&) {
        return refuse(ImportOutcome::Refused, reporter,
                      "Bitmap refused: this machine has not the memory to hold it.");
    }
    return std::nullopt;
}

namespace {

bool readShapes(ImportFormat format, std::string_view text, const ImportRequest& request,
                ImportDrawer& drawer) {
    // ".dat" never uses these indexes: its reader draws every shape with kDatIndex.
    ShapeIndexes indexes(request.loadAll, request.parameters);
    switch (format) {
    case ImportFormat::Mp:
        return readMpShapes(text, indexes, drawer);
    case ImportFormat::Bln:
    case ImportFormat::Ung:
        return readOutlineShapes(text, indexes, drawer);
    case ImportFormat::Dat:
        break;
    }
    return readDatShapes(text, drawer);
}

} // namespace

void listImportExtent(const DataExtent& e, Reporter& reporter) {
    reporter.diagnostic("                    FILE IMPORT ");
    if (e.empty())
        return;
    reporter.diagnostic("longitude min: " + formatNumberTrimmed(e.minLongitude) +
                        " longitude max: " + formatNumberTrimmed(e.maxLongitude));
    reporter.diagnostic("latitude min: " + formatNumberTrimmed(e.minLatitude) +
                        " latitude max: " + formatNumberTrimmed(e.maxLatitude));
}

std::optional<ImportBounds> importBoundsOf(const DataExtent& e) {
    if (e.empty())
        return std::nullopt;
    // Centre is each range's midpoint and size its span: longitudes -2.5 to -1.5 and latitudes
    // 50.25 to 51.75 give centre (51, -2), sizeX 1 and sizeY 1.5.
    return ImportBounds{(e.minLatitude + e.maxLatitude) / 2, (e.minLongitude + e.maxLongitude) / 2,
                        e.maxLongitude - e.minLongitude, e.maxLatitude - e.minLatitude};
}

void reportImportEnd(ImportMode mode, ImportResult& result, bool complete, bool templateFound,
               Reporter& reporter) {
    if (!templateFound) {
        reporter.diagnostic(kBlankTemplateMissing);
        reporter.status(kBlankTemplateMissing);
        result.outcome = ImportOutcome::TemplateMissing;
    }
    // Checked after the template, so when both fail DataLost is the outcome kept and its text the
    // last status.
    if (!complete) {
        reporter.status(kImportDataLost);
        result.outcome = ImportOutcome::DataLost;
    }
    if (result.outcome != ImportOutcome::Completed)
        return;
    reporter.status("Import completed.");
    if (mode == ImportMode::Merge)
        reporter.status("Data merged.");
    else if (mode == ImportMode::SetBounds)
        reporter.status(" Bounds set.");
}

ImportResult importData(const ImportRequest& request, EditorImage& image, Reporter& reporter) {
    reporter.status(importStartText(request.mode));
    const auto format = formatOf(request.file);
    // The extension is checked before the file is read, so an unknown kind is refused even when no
    // such file exists.
    if (!format)
        return refuse(ImportOutcome::UnknownFormat, reporter,
                      "Import file type not known: " + request.file.filename().string() +
                          " - use a .mp, .bln, .ung or .dat file.");
    reporter.print("  Importing data....");
    const std::vector<std::uint8_t> bytes = readFileBytes(request.file);
    // Fewer than 11 bytes, an empty read included, counts as a missing file, and this comes before
    // prepareImportTarget, so the editor bitmap is kept.
    if (bytes.size() < kShortestFile)
        return refuse(ImportOutcome::FileNotFound, reporter, "File not found.");
    if (auto refused = prepareImportTarget(request.mode, request.area, image, reporter))
        return *refused;

    const bool drawing = request.mode != ImportMode::SetBounds;
    // SET BOUNDS gives the drawer no grid to draw into; the readers still run to count points and
    // gather the extent.
    ImportDrawer drawer(request.area, drawing ? &image.pixels : nullptr, joinRuleOf(*format),
                        *format == ImportFormat::Dat, reporter);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool complete = readShapes(*format, text, request, drawer);

    ImportResult result;
    result.pointsRead = drawer.pointsRead();
    listImportExtent(drawer.extent(), reporter);
    bool templateFound = true;
    // For SET BOUNDS no template is applied, which leaves the image's file image and palette as
    // they were.
    if (drawing)
        templateFound = applyBlankTemplate(request.blankTemplate, image);
    else
        result.bounds = importBoundsOf(drawer.extent());
    reportImportEnd(request.mode, result, complete, templateFound, reporter);
    return result;
}

} // namespace varnock
