// Writes a seed corpus for tmf_fuzz into the folder given: INF files in the forms the generator
// and the tools write, and a small .tmf file with a class section.

#include "standins/tmf/test_sections.h"
#include "standins/tmf/tmf_file.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tmf_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto write = [&](const std::string& name, char mode, const std::string& bytes) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out.put(mode);
        out << bytes;
    };
    write("resample.inf", '\0',
          "[Destination]\r\nLOD = 10\r\nDestDir =\"c:\\Varnock\\terrain\\p\"\r\nDestBaseFileName = p\r\n\r\n"
          "; a comment\r\n[Source]\r\nType = ElevS16LSB\r\nSourceDir = \".\"\r\nSourceFile = \"p.raw\"\r\n"
          "Lat = 51.5\r\nLon = -1\r\nNumOfCellsPerLine = 100\r\nNumOfLines = 80\r\nCellXdimensionDeg = .001\r\n");
    write("classes.inf", '\0', "[source2]\n\tNumOfCellsPerLine= 100\n\tType=ClassU8\n\tSourceFile = \"a b.raw\"\n");
    tmf::TmfFile file;
    file.landclass = tmf::test::makeSection(tmf::SampleType::Class, 10, {{3, 4}},
                                            [](std::uint32_t, std::uint32_t, int i, int j) { return (i + j) % 7; });
    const std::vector<std::uint8_t> bytes = tmf::encodeTmfFile(file);
    write("class.tmf", '\1', std::string(bytes.begin(), bytes.end()));
    return 0;
}
