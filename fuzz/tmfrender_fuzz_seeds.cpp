// Writes a seed corpus for tmfrender_fuzz into the folder given: the index of a small elevation
// section and of a small class section, each with a hit-test point inside a cell.

#include "standins/tmf/test_sections.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace tmf;

namespace {

void writeSeed(const std::string& path, const Section& section, double lat, double lon) {
    const std::vector<std::uint8_t> index = test::indexOf(encodeSection(section));
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(index.size()),
                                   static_cast<std::uint8_t>(index.size() >> 8)};
    seed.insert(seed.end(), index.begin(), index.end());
    std::uint8_t point[16];
    std::memcpy(point, &lat, 8);
    std::memcpy(point + 8, &lon, 8);
    seed.insert(seed.end(), point, point + 16);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tmfrender_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    writeSeed(dir + "/elevation",
              test::makeSection(SampleType::Elevation, 10, {{1877, 910}, {1878, 911}},
                                [](auto, auto, int i, int j) { return i * j; }),
              10.0, 40.0);
    writeSeed(dir + "/classes",
              test::makeSection(SampleType::Class, 5, {{47, 13}}, [](auto, auto, int i, int) { return i; }),
              52.0, -2.0);
    return 0;
}
