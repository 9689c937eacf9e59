#pragma once

// For tests: a scratch terrain directory holding one project folder, and 8-bit bitmap files in
// the fixed layout the terrain steps read (header and palette, pixels from byte 1078, bottom row
// first).

#include "generator/model/test_files.h"
#include "generator/terrain/terrain_job.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace varnock::test {

// A bitmap file image of width x height pixels, pixel(x, y) with y = 0 the top row. Palette entry
// c is (c, 255 - c, 7), so a palette read back is easy to check.
inline std::vector<std::uint8_t> bitmapFile(int width, int height, const std::function<std::uint8_t(int, int)>& pixel) {
    std::vector<std::uint8_t> b(1078 + std::size_t(width) * std::size_t(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    b[10] = 0x36;
    b[11] = 0x04;
    b[14] = 40;
    b[18] = std::uint8_t(width & 0xFF);
    b[19] = std::uint8_t(width >> 8);
    b[22] = std::uint8_t(height & 0xFF);
    b[23] = std::uint8_t(height >> 8);
    b[26] = 1;
    b[28] = 8;
    for (int c = 0; c < 256; ++c) {
        b[54 + 4 * std::size_t(c)] = 7;
        b[55 + 4 * std::size_t(c)] = std::uint8_t(255 - c);
        b[56 + 4 * std::size_t(c)] = std::uint8_t(c);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b[1078 + std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)] = pixel(x, y);
    return b;
}

class TerrainFolder {
public:
    TerrainFolder() {
        std::filesystem::create_directories(root_ / "proj");
        job.directory = root_.string();
        job.project = " proj ";
        job.mesh = {10, 40, 1.1743, 0.8865};
        job.landclass = job.mesh;
    }

    std::filesystem::path file(const std::string& name) const { return root_ / "proj" / name; }
    std::filesystem::path root() const { return root_; }

    void write(const std::filesystem::path& p, const std::string& bytes) const {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void write(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) const {
        write(p, std::string(bytes.begin(), bytes.end()));
    }
    std::string read(const std::filesystem::path& p) const { return test::fileText(p); }

    TerrainJob job;

private:
    TempFolder folder_;
    std::filesystem::path root_ = folder_.path();
};

} // namespace varnock::test
