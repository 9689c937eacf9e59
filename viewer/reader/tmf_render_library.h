#pragma once

#include "viewer/reader/tmf_render_api.h"

#include <string>

namespace tarnbrook {

inline constexpr const char* kTmfRenderLibraryName = "libTMFRender.so";
inline constexpr const char* kTmfRenderNotFound = "TMFRender.dll not found";
inline constexpr const char* kTmfRenderBindFailed = "Failed to bind to TMFRender.dll";

// The terrain library, loaded at run time by name. It is optional: without it the viewer draws no
// terrain and reads no TMF sections. The shell loads it when the main window is created and shows
// the message for a library that is missing (once per installation) or cannot be bound.
class TmfRenderLibrary {
public:
    enum class Status { NotLoaded, Loaded, NotFound, BindFailed };

    TmfRenderLibrary() = default;
    ~TmfRenderLibrary();
    TmfRenderLibrary(const TmfRenderLibrary&) = delete;
    TmfRenderLibrary& operator=(const TmfRenderLibrary&) = delete;

    // Loads the library (a bare name goes through the system's library search) and looks up all
    // 18 entry points; when one is missing the library is unloaded again.
    Status load(const std::string& path = kTmfRenderLibraryName);
    void unload();

    Status status() const { return status_; }
    // The entry points while loaded, else nothing.
    const TmfRenderApi* api() const { return status_ == Status::Loaded ? &api_ : nullptr; }

private:
    void* handle_ = nullptr;
    TmfRenderApi api_;
    Status status_ = Status::NotLoaded;
};

} // namespace tarnbrook
