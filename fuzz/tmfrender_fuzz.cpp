// Feeds arbitrary indexes to libTMFRender's entry points the way the viewer calls them: a context,
// the scan, every query, hit tests at the cells' corners and at points taken from the input, and
// every kind of render request on data of exactly the size the library asked for. A crash, a
// sanitizer report (a read outside the data or the index) or a leak is a finding.
//
// Input: a 16-bit little-endian index length, that many index bytes, then doubles (8 bytes each)
// used as latitude and longitude pairs for further hit tests and requests.

#include "standins/tmfrender/tmf_render.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void requestsAt(const std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& index, double lat,
                double lon) {
    TMFHitTest(lat, lon, lat - 1, lon + 1);
    for (const auto& [classFlag, shadingFlag] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        std::free(TMFRender(data.data(), index.data(), lat, lon, lat, lon, classFlag, shadingFlag, 0, 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t length = std::min<std::size_t>(bytes[0] | bytes[1] << 8, size - 2);
    // A copy of exactly the index's size, so reading one byte past it is a finding.
    const std::vector<std::uint8_t> index(bytes + 2, bytes + 2 + length);
    void* context = TMFCreateContext();
    TMFSetContext(context);
    TMFScanIndex(index.data(), static_cast<std::int32_t>(index.size()));
    const int cellsX = TMFCellsX(), cellsY = TMFCellsY(), lod = TMFLOD();
    TMFTotalCells();
    TMFPWidth();
    TMFPHeight();
    const double north = TMFMinLat(), west = TMFMinLong();
    TMFMaxLat();
    TMFMaxLong();
    TMFSetDY(static_cast<std::int32_t>(length) - 100);
    // The viewer refuses a data size its file cannot hold; here there is no file, and an index
    // that asks for gigabytes only spends the run filling them (seconds an input, all in this
    // harness). Past 16 MB the queries above are all that is tried.
    if (TMFDataSize() > (1 << 24)) {
        TMFDeleteContext(context);
        return 0;
    }
    const std::vector<std::uint8_t> data(static_cast<std::size_t>(TMFDataSize()), 0x5A);

    const double width = 120.0 / (1 << std::clamp(lod, 0, 13)), height = 90.0 / (1 << std::clamp(lod, 0, 13));
    for (int y = 0; y < std::min(cellsY, 3); ++y) {
        for (int x = 0; x < std::min(cellsX, 3); ++x)
            requestsAt(data, index, north - y * height, west + x * width);
    }
    for (std::size_t at = 2 + length; at + 16 <= size; at += 16) {
        double lat = 0, lon = 0;
        std::memcpy(&lat, bytes + at, 8);
        std::memcpy(&lon, bytes + at + 8, 8);
        requestsAt(data, index, lat, lon);
    }
    TMFDeleteContext(context);
    return 0;
}
