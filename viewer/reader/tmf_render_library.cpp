/*
 * Loads the TMFRender shared library with dlopen and fills a TmfRenderApi with its 18 entry points
 * through dlsym. load first unloads any earlier library, then reports NotFound, BindFailed or
 * Loaded. unload closes the handle and clears every pointer, so api() cannot hand out addresses
 * from a closed library.
 */
#include "viewer/reader/tmf_render_library.h"

#include <dlfcn.h>

namespace tarnbrook {

namespace {

template <typename Fn>
bool bind(void* handle, const char* name, Fn& slot) {
    slot = reinterpret_cast<Fn>(dlsym(handle, name));
    return slot != nullptr;
}

bool bindAll(void* handle, TmfRenderApi& api) {
    // The &= does not short-circuit, so every name is looked up even after a miss; any single miss
    // makes the result false.
    bool ok = true;
    ok &= bind(handle, "TMFCreateContext", api.TMFCreateContext);
    ok &= bind(handle, "TMFSetContext", api.TMFSetContext);
    ok &= bind(handle, "TMFDeleteContext", api.TMFDeleteContext);
    ok &= bind(handle, "TMFScanIndex", api.TMFScanIndex);
    ok &= bind(handle, "TMFTotalCells", api.TMFTotalCells);
    ok &= bind(handle, "TMFCellsX", api.TMFCellsX);
    ok &= bind(handle, "TMFCellsY", api.TMFCellsY);
    ok &= bind(handle, "TMFDataSize", api.TMFDataSize);
    ok &= bind(handle, "TMFMinLat", api.TMFMinLat);
    ok &= bind(handle, "TMFMaxLat", api.TMFMaxLat);
    ok &= bind(handle, "TMFMinLong", api.TMFMinLong);
    ok &= bind(handle, "TMFMaxLong", api.TMFMaxLong);
    ok &= bind(handle, "TMFLOD", api.TMFLOD);
    ok &= bind(handle, "TMFPWidth", api.TMFPWidth);
    ok &= bind(handle, "TMFPHeight", api.TMFPHeight);
    ok &= bind(handle, "TMFHitTest", api.TMFHitTest);
    ok &= bind(handle, "TMFSetDY", api.TMFSetDY);
    ok &= bind(handle, "TMFRender", api.TMFRender);
    return ok;
}

} // namespace

TmfRenderLibrary::~TmfRenderLibrary() { unload(); }

TmfRenderLibrary::Status TmfRenderLibrary::load(const std::string& path) {
    unload();
    // RTLD_NOW resolves the library's own dependencies at open, so a broken library fails here
    // rather than at its first call. RTLD_LOCAL keeps its symbols out of the global namespace.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        return status_ = Status::NotFound;
    if (!bindAll(handle_, api_)) {
        // unload sets the status to NotLoaded, so BindFailed must be assigned after it.
        unload();
        return status_ = Status::BindFailed;
    }
    return status_ = Status::Loaded;
}

void TmfRenderLibrary::unload() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
    api_ = TmfRenderApi{};
    status_ = Status::NotLoaded;
}

} // namespace tarnbrook
