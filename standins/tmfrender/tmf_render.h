#pragma once

// The 18 entry points of libTMFRender.so, with C linkage: the viewer looks them up by name. The
// contract is written down in standins/tmf/README.md. Every call but TMFCreateContext works on the
// context made current by TMFSetContext; with none current (or after it was deleted) the queries
// answer 0 and the requests nothing. The library is used from one thread.

#include <cstdint>

#define TMF_EXPORT __attribute__((visibility("default")))

extern "C" {
TMF_EXPORT void* TMFCreateContext();
TMF_EXPORT void TMFSetContext(void* context);
TMF_EXPORT void TMFDeleteContext(void* context);
TMF_EXPORT void TMFScanIndex(const std::uint8_t* index, std::int32_t size);
TMF_EXPORT std::int32_t TMFTotalCells();
TMF_EXPORT std::int32_t TMFCellsX();
TMF_EXPORT std::int32_t TMFCellsY();
TMF_EXPORT std::int32_t TMFDataSize();
TMF_EXPORT double TMFMinLat();
TMF_EXPORT double TMFMaxLat();
TMF_EXPORT double TMFMinLong();
TMF_EXPORT double TMFMaxLong();
TMF_EXPORT std::int32_t TMFLOD();
TMF_EXPORT std::int32_t TMFPWidth();
TMF_EXPORT std::int32_t TMFPHeight();
TMF_EXPORT std::int32_t TMFHitTest(double northLat, double westLong, double southLat, double eastLong);
TMF_EXPORT void TMFSetDY(std::int32_t dy);
TMF_EXPORT void* TMFRender(const std::uint8_t* data, const std::uint8_t* index, double northLat,
                           double westLong, double southLat, double eastLong, std::int32_t classFlag,
                           std::int32_t shadingFlag, std::int32_t reserved1, std::int32_t reserved2);
}
