/*
 * Runs REPAIR BITMAP in a window form and a batch form, both built from firstPasses and
 * secondPasses. firstPasses runs the edge corner, corner and border stub passes, then the polygon
 * check, and decides how the run ends. secondPasses runs the corner and edge corner passes again
 * and reports the elapsed time. Only a run that ends Finished gets the second passes. At an
 * unrepairable break the window form hands over to the error search, while the batch form lists
 * every break.
 */
#include "generator/editor/bitmap_repair.h"

#include "generator/editor/index_targets.h"
#include "generator/editor/repair_passes.h"
#include "generator/model/number_format.h"

#include <algorithm>

namespace varnock {

namespace {

constexpr const char* kNoPolygonsText =
    "No LWM polygons were found - suggest checking line assignments on Line Types panel.";

std::string breakText(const UnrepairedBreak& b) {
    return "   Could not repair break at" + formatNumber(b.pixel.x) + ", " + formatNumber(b.pixel.y);
}

// The passes up to the polygon check; the check stops at the first break unless `goOn`.
RepairResult firstPasses(EditorBitmap& bitmap, LineTypeTable& table, const RepairSettings& settings,
                         bool goOn, Reporter& reporter) {
    reporter.print("    Repairing bitmap....");
    reporter.clearDiagnostics();
    // The typed read-in box is clamped to the bitmap before the corner pass uses it.
    const ReadInBox box = clampReadInBox(settings.box, bitmap.width(), bitmap.height());

    reporter.print("    Checking bitmap edges....");
    edgeCornerPass(bitmap, reporter);
    reporter.print("         Finished checking bitmap edges....");

    reporter.print("    Deleting redundant / corner pixels....");
    cornerPass(bitmap, box, reporter);
    IndexTargets targets(table);
    // IndexTargets is built from the table after the first two passes, and only the border stub
    // pass reads it.
    borderStubPass(bitmap, targets);

    reporter.print("         Checking polygons....");
    const PolygonCheckResult check = checkPolygons(bitmap, table, settings.searchRadius, goOn, reporter);
    RepairResult result;
    result.polygons = check.polygons;
    result.breaks = check.breaks;
    // No polygons wins over any breaks: the run ends NoPolygons and the second passes are skipped.
    if (check.polygons == 0) {
        result.end = RepairEnd::NoPolygons;
        reporter.print(kNoPolygonsText);
        reporter.status(std::string(" ") + kNoPolygonsText);
    } else if (!goOn && !check.breaks.empty()) {
        result.end = RepairEnd::UnrepairableBreak;
    }
    return result;
}

void secondPasses(EditorBitmap& bitmap, const RepairSettings& settings, double started, Clock& clock,
                  Reporter& reporter) {
    reporter.print("    Checking corner pixels (second pass)....");
    cornerPass(bitmap, clampReadInBox(settings.box, bitmap.width(), bitmap.height()), reporter);
    reporter.print("    Checking bitmap edges (second pass)....");
    edgeCornerPass(bitmap, reporter);
    // started comes from the same secondsSinceMidnight clock, so the difference is the time the
    // repair took.
    const std::string t = formatNumber(Int(100 * (clock.secondsSinceMidnight() - started)) / 100);
    reporter.print("         Finished repairing bitmap. Repair time:" + t + " seconds");
    reporter.status("  Finished repairing bitmap.   Repair time:" + t + " seconds");
}

} // namespace

RepairResult repairBitmap(EditorState& editor, LineTypeTable& table, const RepairSettings& settings,
                          Clock& clock, Reporter& reporter) {
    const double started = clock.secondsSinceMidnight();
    RepairResult result = firstPasses(editor.bitmap, table, settings, false, reporter);
    if (result.end == RepairEnd::UnrepairableBreak) {
        const UnrepairedBreak& b = result.breaks.front();
        // The view at pixel size 100 brings the break to the guide position. For example, a break
        // at (5, 7) gives offsets 8100 - 500 = 7600 and 2675 - 700 = 1975.
        result.view = placementOn(b.pixel.x, b.pixel.y, 100);
        reporter.status(breakText(b));
        reporter.print(breakText(b));
        // The search restarts 10 rows above the break, clamped to 0; a break on row 4 searches
        // from row 0.
        editor.search.startRow = std::max(0, b.pixel.y - 10);
        // The editor is put into editing before the error search runs from that row.
        editor.editing = true;
        result.search = searchNextError(editor, table, reporter);
        return result;
    }
    if (result.end == RepairEnd::Finished)
        secondPasses(editor.bitmap, settings, started, clock, reporter);
    return result;
}

RepairResult repairBitmapUnattended(EditorBitmap& bitmap, LineTypeTable& table,
                                    const RepairSettings& settings, Clock& clock, Reporter& reporter) {
    const double started = clock.secondsSinceMidnight();
    RepairResult result = firstPasses(bitmap, table, settings, true, reporter);
    // firstPasses cleared the diagnostics at its start, so this list holds only this run's breaks,
    // each with its colour index.
    for (const UnrepairedBreak& b : result.breaks)
        reporter.diagnostic(breakText(b) + "   Colour index: " + formatNumber(b.colour));
    if (result.end == RepairEnd::Finished)
        secondPasses(bitmap, settings, started, clock, reporter);
    return result;
}

} // namespace varnock
