/*
 * Exposes RenderContext through C entry points. TMFCreateContext hands out a context's address as
 * its handle and keeps ownership in a registry. TMFSetContext makes a registered handle current,
 * and every other call runs on that context through onCurrent. With an unknown or deleted handle
 * no context is current, so queries answer 0 and requests null. Any exception inside a query
 * becomes that same empty answer instead of crossing the C boundary.
 */
#include "standins/tmfrender/tmf_render.h"

#include "standins/tmfrender/render_context.h"

#include <memory>
#include <span>
#include <unordered_map>

namespace {

using tmf::RenderContext;

// The contexts handed out, so a handle the library did not make (or already freed) is never
// used: setting it makes no context current, deleting it does nothing.
std::unordered_map<void*, std::unique_ptr<RenderContext>> g_contexts;
RenderContext* g_current = nullptr;

// Runs a query on the current context; 0 (or nothing) without one, or when memory runs out.
template <typename T, typename F> T onCurrent(T none, F query) {
    if (!g_current)
        return none;
    // A bad_alloc in scan or a query must not leave through a C function, so any exception yields
    // the empty answer.
    try {
        return query(*g_current);
    } catch (...) {
        return none;
    }
}

} // namespace

extern "C" {

void* TMFCreateContext() {
    try {
        auto context = std::make_unique<RenderContext>();
        // The context's own address is the handle, so it stays the same until TMFDeleteContext
        // however the map rehashes.
        void* handle = context.get();
        g_contexts.emplace(handle, std::move(context));
        return handle;
    } catch (...) {
        return nullptr;
    }
}

void TMFSetContext(void* context) {
    const auto found = g_contexts.find(context);
    // An unknown handle clears the current context rather than keeping the previous one.
    g_current = found == g_contexts.end() ? nullptr : found->second.get();
}

void TMFDeleteContext(void* context) {
    const auto found = g_contexts.find(context);
    if (found == g_contexts.end())
        return;
    // Clearing g_current first keeps it from pointing at the context that erase destroys.
    if (g_current == found->second.get())
        g_current = nullptr;
    g_contexts.erase(found);
}

void TMFScanIndex(const std::uint8_t* index, std::int32_t size) {
    onCurrent(0, [&](RenderContext& c) {
        // A null pointer or a negative size scans an empty span, which scanIndex refuses, leaving
        // no cells.
        if (!index || size < 0)
            c.scan({});
        else
            c.scan(std::span(index, static_cast<std::size_t>(size)));
        return 0;
    });
}

std::int32_t TMFTotalCells() {
    return onCurrent(0, [](RenderContext& c) { return c.totalCells(); });
}
std::int32_t TMFCellsX() {
    return onCurrent(0, [](RenderContext& c) { return c.cellsAcross(); });
}
std::int32_t TMFCellsY() {
    return onCurrent(0, [](RenderContext& c) { return c.cellsDown(); });
}
std::int32_t TMFDataSize() {
    return onCurrent(0, [](RenderContext& c) { return c.dataSize(); });
}
// TMFMinLat gives the north edge and TMFMaxLat the south edge; the longitude pair gives west and
// east.
double TMFMinLat() {
    return onCurrent(0.0, [](RenderContext& c) { return c.north(); });
}
double TMFMaxLat() {
    return onCurrent(0.0, [](RenderContext& c) { return c.south(); });
}
double TMFMinLong() {
    return onCurrent(0.0, [](RenderContext& c) { return c.west(); });
}
double TMFMaxLong() {
    return onCurrent(0.0, [](RenderContext& c) { return c.east(); });
}
std::int32_t TMFLOD() {
    return onCurrent(0, [](RenderContext& c) { return c.lod(); });
}
// Cells are square, so width and height both answer the samples per side.
std::int32_t TMFPWidth() {
    return onCurrent(0, [](RenderContext& c) { return c.samplesPerSide(); });
}
std::int32_t TMFPHeight() {
    return onCurrent(0, [](RenderContext& c) { return c.samplesPerSide(); });
}

// Only the north-west corner is used; the south and east arguments are ignored.
std::int32_t TMFHitTest(double northLat, double westLong, double, double) {
    return onCurrent(0, [&](RenderContext& c) { return c.hitTest(northLat, westLong); });
}

void TMFSetDY(std::int32_t dy) {
    onCurrent(0, [&](RenderContext& c) {
        c.setSampleSpacing(dy);
        return 0;
    });
}

// The index argument, the south-east corner and the two reserved values are ignored; the cell
// comes from the context's own copy of the scanned index.
void* TMFRender(const std::uint8_t* data, const std::uint8_t*, double northLat, double westLong, double,
                double, std::int32_t classFlag, std::int32_t shadingFlag, std::int32_t, std::int32_t) {
    return onCurrent(static_cast<void*>(nullptr), [&](RenderContext& c) {
        return c.render(data, northLat, westLong, classFlag, shadingFlag);
    });
}

} // extern "C"
