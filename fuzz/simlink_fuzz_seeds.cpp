// Writes a seed corpus for simlink_fuzz into the folder given: FSConnect answers and answered
// request lists as the simulator stand-in writes them.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: simlink_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream(dir + "/answer", std::ios::binary) << '\0' << "0001000002A00102030405060708";
    std::ofstream(dir + "/short", std::ios::binary) << '\0' << "0001";
    // Two reads: 4 bytes at offset 0x20 and 8 bytes at 0x40, and a write stepped over.
    std::vector<std::uint8_t> list{1, 2, 0x20, 4, 0x40, 8};
    put32(list, 1); put32(list, 0x20); put32(list, 4); put32(list, 0);
    put32(list, 0x11223344);
    put32(list, 2); put32(list, 0x30); put32(list, 2);
    list.push_back(7); list.push_back(8);
    put32(list, 1); put32(list, 0x40); put32(list, 8); put32(list, 1);
    for (int i = 0; i < 8; ++i)
        list.push_back(static_cast<std::uint8_t>(i));
    put32(list, 0);
    std::ofstream(dir + "/list", std::ios::binary).write(reinterpret_cast<const char*>(list.data()),
                                                         static_cast<std::streamsize>(list.size()));
    return 0;
}
