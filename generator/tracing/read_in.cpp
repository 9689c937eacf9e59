#include "generator/tracing/read_in.h"

#include "generator/model/bmp_file.h"
#include "generator/tracing/line_tracer.h"
#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_groups.h"
#include "generator/model/number_format.h"
#include "generator/tracing/pixel_repair.h"
#include "generator/tracing/polygon_fill.h"
#include "generator/tracing/polygon_tracer.h"
#include "generator/tracing/smoothing.h"
#include "generator/tracing/start_scan.h"
#include "generator/tracing/trace_context.h"

#include <new>

namespace varnock {

namespace {

PaletteEntry noVtpPaletteEntry(const std::string& box) {
    if (box == "green")
        return {0, 255, 0};
    if (box == "blue")
        return {0, 0, 255};
    return {255, 0, 0};
}

// Lays the picture into the grid, reusing the grid's memory when the size is unchanged. Throws
// std::bad_alloc, leaving the grid as it was, when the machine cannot give a new one.
void fillGrid(PixelGrid& grid, const BmpView& view, Reporter& reporter) {
    const int w = view.width();
    const int h = view.height();
    grid.allocate(w, h);
    // The file holds the bottom row first; rows are filled in that order.
    for (int y = h - 1; y >= 0; --y) {
        grid.setColourRow(y, view.row(y));
        if ((h - y) % 500 == 0)
            reporter.print("        Reading line " + formatNumber(h - y));
        reporter.pumpEvents();
    }
}

// What the project bitmap gave read-in, or why it gave nothing.
struct LoadedBitmap {
    ReadInOutcome outcome = ReadInOutcome::Completed;
    std::string refusal; // the status line's text when the outcome is not Completed
    int width = 0;
    int height = 0;
    std::array<PaletteEntry, 256> palette{};
};

// Reads and checks the project bitmap and, unless the grid in memory is kept, lays it into the
// grid. Everything that can refuse the bitmap happens before the grid changes and before
// read-in touches the store. The file's bytes go as soon as the grid holds the picture.
LoadedBitmap loadBitmap(const std::filesystem::path& path, bool keepGrid, PixelGrid& grid,
                        Reporter& reporter) {
    LoadedBitmap loaded;
    try {
        const std::vector<std::uint8_t> bytes = readFileBytes(path);
        if (bytes.empty()) {
            loaded.outcome = ReadInOutcome::FileNotFound;
            loaded.refusal = "File not found!";
            return loaded;
        }
        const BmpCheck check = checkBmp(bytes);
        if (!check.view) {
            loaded.outcome = ReadInOutcome::BitmapRefused;
            loaded.refusal = check.refusal;
            return loaded;
        }
        loaded.width = check.view->width();
        loaded.height = check.view->height();
        loaded.palette = check.view->palette();
        if (!keepGrid)
            fillGrid(grid, *check.view, reporter);
    } catch (const std::bad_alloc&) {
        loaded = LoadedBitmap{};
        loaded.outcome = ReadInOutcome::BitmapRefused;
        loaded.refusal = "Bitmap refused: this machine has not the memory to hold it.";
    }
    return loaded;
}

// Traces until the scan finds no start pixel. Throws StoreFullError.
void scanAndTrace(TraceContext& ctx, const ReadInBox& box, int memory) {
    for (;;) {
        const auto start = findStartPixel(ctx.grid, ctx.store.palette, box, ctx.state.restart, ctx.reporter);
        if (!start)
            return;
        if (ctx.state.next > memory - 8000)
            throw StoreFullError();
        const int colour = ctx.at(*start);
        if (ctx.targetOf(colour) == LineTarget::Vtp) {
            if (ctx.settings.lwmOnly)
                eraseLine(ctx, *start, colour);
            else
                traceLine(ctx, *start, colour);
        } else {
            tracePolygon(ctx, *start, colour);
        }
    }
}

std::optional<ViewCentre> centreOnData(const MapPointStore& store) {
    double sumX = 0;
    double sumY = 0;
    int n = 0;
    for (int i = 7; i <= store.lastIndex; ++i) {
        if (store.isSeparator(i))
            continue;
        sumX += store.px[static_cast<std::size_t>(i)];
        sumY += store.py[static_cast<std::size_t>(i)];
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    return ViewCentre{Int(sumX / n) + 1.2, Int(sumY / n) + 1.4};
}

// The pixel values that separate water from land: every colour a polygon is traced in, and
// islands. Worked out on copies, as asking the table for a target fills in empty records and
// notes the bridge flag of the line type parsed last.
std::array<bool, 256> outlineValues(const TraceContext& ctx) {
    LineTypeTable table = ctx.table;
    LineType scratch = ctx.current;
    std::array<bool, 256> outline{};
    for (int v = 1; v <= 249; ++v)
        outline[static_cast<std::size_t>(v)] = !ctx.isGrey(v) && targetOf(table, v, scratch) != LineTarget::Vtp;
    outline[kIslandColour] = true;
    return outline;
}

// No-VTP sections, stop points and nodes separate water from land only on a shore (a node on a
// shore must not open a hole in it); on a road they do not.
std::array<bool, 256> joiningValues() {
    std::array<bool, 256> joining{};
    for (const int v : {kNoVtpColour, kStopPointColour, kNodeColour})
        joining[static_cast<std::size_t>(v)] = true;
    return joining;
}

// Closes the water the frame cuts, as BITMAP EDGES draws it into the bitmap: every background
// pixel of the border that lies in water becomes a no-VTP pixel, so an outline that runs into the
// frame goes on along it round the water and comes back as a closed polygon. Left to the border
// walk alone, such an outline is closed clockwise along the frame whichever side the water is
// on, or not at all. Only read-in's own copy of the pixels changes, and only when no no-VTP pixel
// lies on the frame yet.
//
// A border pixel right beside an outline has no area of its own (outlines are widened there); it
// takes the side of the nearest border pixel that has one, going along the frame either way but
// not past an outline pixel, so the no-VTP run meets the outline on the water side only.
void closeWaterAlongTheFrame(TraceContext& ctx, const WaterSides& sides, const std::array<bool, 256>& outline) {
    const int w = ctx.grid.width();
    const int h = ctx.grid.height();
    if (w < 2 || h < 2)
        return;
    // The border clockwise from the top-left corner.
    std::vector<Pixel> border;
    for (int x = 0; x < w; ++x)
        border.push_back({x, 0});
    for (int y = 1; y < h; ++y)
        border.push_back({w - 1, y});
    for (int x = w - 2; x >= 0; --x)
        border.push_back({x, h - 1});
    for (int y = h - 2; y >= 1; --y)
        border.push_back({0, y});
    const int n = static_cast<int>(border.size());
    // A frame BITMAP EDGES closed already is the designer's word on it.
    for (const Pixel& p : border)
        if (ctx.grid.at(p.x, p.y) == kNoVtpColour)
            return;
    auto isOutline = [&](int v) { return v >= 0 && v <= 255 && outline[static_cast<std::size_t>(v)]; };
    auto isBackground = [&](int v) { return v == 0 || (v > 0 && v <= 255 && !isOutline(v) && ctx.isGrey(v)); };
    // The widened band round an outline is a few pixels wide; past that, nothing is known.
    constexpr int kFarthest = 8;
    auto sideAlong = [&](int i, int step) -> std::pair<int, std::optional<bool>> {
        for (int k = 1; k < std::min(n, kFarthest + 1); ++k) {
            const Pixel p = border[static_cast<std::size_t>(((i + step * k) % n + n) % n)];
            if (isOutline(ctx.grid.at(p.x, p.y)))
                return {k, std::nullopt};
            if (const auto water = sides.waterAt(p.x, p.y))
                return {k, water};
        }
        return {n, std::nullopt};
    };
    std::vector<std::uint8_t> water(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const Pixel p = border[static_cast<std::size_t>(i)];
        if (!isBackground(ctx.grid.at(p.x, p.y)))
            continue;
        std::optional<bool> side = sides.waterAt(p.x, p.y);
        if (!side) {
            const auto [before, sideBefore] = sideAlong(i, -1);
            const auto [after, sideAfter] = sideAlong(i, 1);
            if (sideBefore && (!sideAfter || before <= after))
                side = sideBefore;
            else
                side = sideAfter;
        }
        water[static_cast<std::size_t>(i)] = side && *side;
    }
    for (int i = 0; i < n; ++i)
        if (water[static_cast<std::size_t>(i)])
            ctx.grid.set(border[static_cast<std::size_t>(i)].x, border[static_cast<std::size_t>(i)].y, kNoVtpColour);
}

void numberPolygons(MapPointStore& store) {
    int number = 0;
    for (int i = 1; i <= store.lastIndex; ++i) {
        if (store.isSeparator(i) && !store.isSeparator(i - 1))
            store.n8y[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(++number);
    }
}

} // namespace

std::string openOutlinesNotice(int count) {
    return "  **** " + formatNumberTrimmed(count) + (count == 1 ? " outline" : " outlines") +
           " not closed (fatal line breaks): the water may be wrong there - run REPAIR BITMAP, then BITMAP EDGES; "
           "the diagnostics list has the positions ****";
}

std::optional<std::pair<int, int>> suggestedBitmapSize(int width, int height) {
    const double fw = width / 4.0 - Int(width / 4.0);
    const double fh = height / 2.0 - Int(height / 2.0);
    const int w = fw > 0.1 ? static_cast<int>(Int(width / 4.0) + 1) * 4 : width;
    const int h = fh > 0.1 ? static_cast<int>(Int(height / 2.0) + 1) * 2 : height;
    if (w == width && h == height)
        return std::nullopt;
    return std::pair{w, h};
}

ReadInResult readIn(const ReadInParameters& p, MapPointStore& store, LineTypeTable& table,
                    ReadInWorkspace& ws, const ReadInStages& stages, Reporter& reporter, Clock& clock,
                    RandomSource& random) {
    ReadInResult result;
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    reporter.status("");
    insertReadInDefaults(table);
    std::string& statusText = result.statusText;

    // The bitmap is read and checked before anything of the store is touched, so a mistyped
    // project name or a damaged file loses nothing.
    reporter.print("    Reading bitmap data....");
    const LoadedBitmap bitmap = loadBitmap(p.bitmap, p.keepPixelGrid, ws.grid, reporter);
    if (bitmap.outcome != ReadInOutcome::Completed) {
        result.outcome = bitmap.outcome;
        reporter.status(bitmap.refusal);
        return result;
    }

    store.clearTypes();
    const int previousCapacity = store.capacity();
    try {
        if (store.applyMemorySetting(p.memory))
            statusText += " Memory: " + formatNumber(p.memory) + "    ";
    } catch (const std::bad_alloc&) {
        // Back to the previous size, which the machine gave before; the contents were to go anyway.
        store.reallocate(previousCapacity);
        result.outcome = ReadInOutcome::InsufficientMemory;
        reporter.status(kInsufficientMemoryMessage);
        return result;
    }

    const int w = bitmap.width;
    const int h = bitmap.height;
    result.width = w;
    result.height = h;
    result.sizeKnown = true;

    store.palette = bitmap.palette;
    store.palette[kNoVtpColour] = noVtpPaletteEntry(p.noVtpColour);
    if (p.autoFixPixels)
        repairPixels(ws.grid, store.palette);
    ws.elevation.reset();
    if (p.trace.bmpElev) {
        reporter.print("");
        reporter.print("    Reading in elevation bitmap for lakes....");
        reporter.print("");
        ws.elevation = readElevationBitmap(p.elevationFiles, p.elevationFrame, h, statusText, reporter);
    }

    const ReadInBox box = clampReadInBox(p.box, w, h);
    store.setPlaceholder();
    store.lastIndex = 0;
    store.fillStart = 0;
    store.openOutlines.clear();
    ws.junctions.clear();
    BitmapFrame frame = p.frame;
    frame.width = w;
    frame.height = h;
    TraceState state;
    state.restart = {box.left, box.top};
    TraceContext ctx{
        ws.grid,      store,    table, ws.current, frame, p.trace, ws.elevation ? &*ws.elevation : nullptr,
        ws.junctions, reporter, state};
    const std::array<bool, 256> outline = outlineValues(ctx);
    const std::array<bool, 256> joining = joiningValues();
    ws.waterSides = WaterSides::compute(ws.grid, outline, joining, p.topLeftWater);
    ws.frame = frame;
    closeWaterAlongTheFrame(ctx, ws.waterSides, outline);
    ctx.waterSides = &ws.waterSides;
    try {
        scanAndTrace(ctx, box, p.memory);
    } catch (const StoreFullError&) {
        store.lastIndex = std::min(state.next - 1, store.capacity());
        computeAllCells(store);
        result.outcome = ReadInOutcome::InsufficientMemory;
        reporter.status(kInsufficientMemoryMessage);
        return result;
    }
    store.lastIndex = state.next - 1;
    result.points = store.lastIndex;
    result.polygons = state.polygonCount;
    reporter.diagnostic("Number of points: " + formatNumber(store.lastIndex));
    reporter.diagnostic("Number of polygons: " + formatNumber(state.polygonCount));
    // The tracers leave the cells to be computed here: by the LOD13 analysis from the smoothed
    // points, or now from the traced ones when no analysis follows.
    if (state.polygonCount == 0 || !stages.analyseLod13)
        computeAllCells(store);
    if (state.polygonCount == 0) {
        result.outcome = ReadInOutcome::NoPolygons;
        reporter.status("No polygons found.");
        return result;
    }

    smoothAndDisplace(store, table, ws.current, random);
    if (p.objectCulling && stages.buildObjectCullingGrid)
        stages.buildObjectCullingGrid(store, frame);
    Lod13StageOutcome lod13;
    if (stages.analyseLod13) {
        lod13 = stages.analyseLod13(store, table, ws.current, reporter);
        if (lod13.failed) {
            result.outcome = ReadInOutcome::StageFailed;
            return result;
        }
    }
    result.viewCentre = centreOnData(store);
    store.n8.build(store);
    if (store.n8.overflowed()) {
        // The writers would leave out every cell the list cannot hold.
        result.outcome = ReadInOutcome::TooManyCells;
        reporter.status(kTooManyCellsMessage);
        return result;
    }
    numberPolygons(store);
    store.readInCount = store.lastIndex;
    const FillSides sides{ws.waterSides, ws.frame};
    if (p.autoFill && stages.polygonFill && !stages.polygonFill(store, table, ws.current, &sides, reporter)) {
        result.outcome = ReadInOutcome::StageFailed;
        return result;
    }

    const float elapsed = static_cast<float>(clock.secondsSinceMidnight()) - started;
    statusText += " Read time:" + formatNumber(Int(100.0 * elapsed) / 100) + " seconds";
    if (const auto size = suggestedBitmapSize(w, h)) {
        statusText = " ********* Bitmap size error ********** - suggest resizing to " +
                     formatNumber(size->first) + ", " + formatNumber(size->second);
    }
    if (lod13.cullError) {
        statusText = "****************  Cull error - check bitmap for errors  *******************  " +
                     formatNumber(lod13.cullCounter);
    }
    if (!store.openOutlines.empty())
        statusText += openOutlinesNotice(static_cast<int>(store.openOutlines.size()));
    reporter.diagnostic("v_pointer: " + formatNumber(lod13.cullCounter) + "  after read-in.");
    reporter.status(statusText);
    reporter.diagnostic(statusText);
    listRecords(table, reporter);
    reporter.diagnostic("");
    return result;
}

ReadInStages standardReadInStages(bool autoCull) {
    ReadInStages stages;
    stages.analyseLod13 = [autoCull](MapPointStore& store, const LineTypeTable& table,
                                     const LineType& current, Reporter& reporter) {
        const Lod13Outcome o = analyseLod13(store, table, current, Lod13Options{autoCull}, reporter);
        return Lod13StageOutcome{o.insufficientMemory, o.cullError, o.cullCounter};
    };
    stages.polygonFill = [](MapPointStore& store, const LineTypeTable& table, const LineType& current,
                            const FillSides* sides, Reporter& reporter) {
        return polygonFill(store, table, current, reporter, sides);
    };
    return stages;
}

} // namespace varnock
