// Writes a seed corpus for mapfiles_fuzz into the folder given: a small file of each import
// format, prefixed with the byte that chooses its reader.

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mapfiles_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        char mode;
        const char* text;
    } seeds[] = {
        {"polish.mp", 0,
         "[IMG ID]\r\nName=test\r\n[END-IMG ID]\r\n[RGN80]\r\nType=0x4B\r\nData0=(51.45,-1.1),(51.5,-1.05),(51.55,-1.1)\r\n"
         "[END-RGN]\r\n[RGN40]\r\nType=1\r\nData0=(51.4,-1.0),(51.45,-0.95)\r\n[END-RGN]\r\n"},
        {"outline.bln", 1, "1\r\n-1.1, 51.45\r\n-1.05, 51.5\r\n-1.1, 51.55\r\n2 x\r\n-0.9 51.4\r\n-0.95 51.45\r\n"},
        {"outline.ung", 2, "3\n-1.1 51.45\n-1.0 51.5\n"},
        {"points.dat", 3, "1\n-1.1 51.45\n-1.05 51.5\n2\n-0.9,51.4\n-0.95,51.45\n"},
        {"bounds.mp", 8 | 4, "[RGN40]\nType=7\nData0=(51.45,-1.1),(51.5,-1.05)\n[END]\n"},
    };
    for (const auto& s : seeds) {
        std::ofstream out(dir + "/" + s.name, std::ios::binary);
        out.put(s.mode);
        out << s.text;
    }
    return 0;
}
