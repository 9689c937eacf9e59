// Writes a seed corpus for settings_fuzz into the folder given: the settings and list files of
// a fresh project and of the demo project.

#include "generator/shell/list_file.h"
#include "generator/shell/settings_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The mode byte goes first: settings_fuzz reads an even first byte ('\0') as a settings file and
// an odd one ('\1') as a list file.
void write(const std::string& path, char mode, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << mode << bytes;
}

// If the file cannot be opened, nothing is copied and the result is an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    // The second argument is the folder that holds Varnock.ini and Varnock.dat.
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_fuzz_seeds FOLDER SAMPLE_SETTINGS_FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string samples = argv[2];
    write(dir + "/fresh.ini", '\0', varnock::settingsFileText(varnock::ProjectSettings{}));
    varnock::ListTable table;
    // The same text goes into two cells, so both get the identical entry.
    table[1][0] = "1062,  water, both,  100,        0,  3,    100,    2,        10,    lake";
    table[0][1] = table[1][0];
    table[0][3] = "TREES_1\\TRST20_3.API 100 3";
    table[1][3] = "zz";
    write(dir + "/fresh.dat", '\1', *varnock::listFileBytes(table));
    write(dir + "/demo.ini", '\0', fileText(samples + "/Varnock.ini"));
    write(dir + "/demo.dat", '\1', fileText(samples + "/Varnock.dat"));
    return 0;
}
