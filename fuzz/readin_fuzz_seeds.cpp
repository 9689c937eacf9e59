// Writes a seed corpus for readin_fuzz into the folder given: a lake and a road as a bitmap file
// in both layouts the read-in takes, and the same picture as indexes.

#include "generator/model/test_bitmap.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace varnock::test;

namespace {

void write(const std::string& path, std::uint8_t mode, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.put(static_cast<char>(mode));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: readin_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::string> rows{"........", ".LLLL...", ".L..L...", ".LLLL...",
                                        "........", ".RRRRRR.", "..N.X...", "...I...."};
    const TestBitmap b = drawBitmap(rows);
    write(dir + "/standard", 0, encodeBmp(b));
    write(dir + "/editor", 2, encodeBmp(b, BmpLayout::EditorFixed));
    // The picture form: width - 1, height - 1, then a selector of kIndexes per pixel.
    const std::string selectors = ".LMRSXNIG";
    std::vector<std::uint8_t> picture{7, 7};
    for (const std::string& row : rows)
        for (char c : row)
            picture.push_back(static_cast<std::uint8_t>(selectors.find(c)));
    for (std::uint8_t mode : {1, 3, 7, 31})
        write(dir + "/picture" + std::to_string(mode), mode, picture);
    return 0;
}
