#pragma once

#include <cstdint>

namespace tarnbrook {

// The 18 entry points of the terrain library TMFRender, called with C conventions. Every call but
// TMFCreateContext works on the context made current by TMFSetContext.
//
// TMFScanIndex takes the index length as a second argument: the index comes from a file that may
// be damaged, and the library must not read past what the viewer holds. TMFRender returns its
// 257 x 257 samples in memory from malloc, which the caller releases with free.
extern "C" {
using TMFCreateContextFn = void* (*)();
using TMFSetContextFn = void (*)(void* context);
using TMFDeleteContextFn = void (*)(void* context);
using TMFScanIndexFn = void (*)(const std::uint8_t* index, std::int32_t size);
using TMFIntFn = std::int32_t (*)();
using TMFDoubleFn = double (*)();
using TMFHitTestFn = std::int32_t (*)(double northLat, double westLong, double southLat, double eastLong);
using TMFSetDYFn = void (*)(std::int32_t dy);
using TMFRenderFn = void* (*)(const std::uint8_t* data, const std::uint8_t* index, double northLat,
                              double westLong, double southLat, double eastLong, std::int32_t classFlag,
                              std::int32_t shadingFlag, std::int32_t reserved1, std::int32_t reserved2);
}

struct TmfRenderApi {
    TMFCreateContextFn TMFCreateContext = nullptr;
    TMFSetContextFn TMFSetContext = nullptr;
    TMFDeleteContextFn TMFDeleteContext = nullptr;
    TMFScanIndexFn TMFScanIndex = nullptr;
    TMFIntFn TMFTotalCells = nullptr;
    TMFIntFn TMFCellsX = nullptr;
    TMFIntFn TMFCellsY = nullptr;
    TMFIntFn TMFDataSize = nullptr;
    TMFDoubleFn TMFMinLat = nullptr;
    TMFDoubleFn TMFMaxLat = nullptr;
    TMFDoubleFn TMFMinLong = nullptr;
    TMFDoubleFn TMFMaxLong = nullptr;
    TMFIntFn TMFLOD = nullptr;
    TMFIntFn TMFPWidth = nullptr;
    TMFIntFn TMFPHeight = nullptr;
    TMFHitTestFn TMFHitTest = nullptr;
    TMFSetDYFn TMFSetDY = nullptr;
    TMFRenderFn TMFRender = nullptr;
};

} // namespace tarnbrook
