// tmfmerge.exe OUT IN1 IN2: writes OUT holding the elevation section of one input and the class
// section of the other. Errors go to standard error; the exit status is then 1 and OUT is not
// touched.

#include "standins/tmf/file_io.h"
#include "standins/tmf/native_path.h"
#include "standins/tmf/tool_error.h"
#include "standins/tmfmerge/merge.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tmfmerge.exe OUT.tmf IN1.tmf IN2.tmf\n";
        return 1;
    }
    try {
        const auto input = [](const char* arg) {
            const auto path = tmf::nativePath(arg, ".");
            return tmf::NamedTmf{path.string(), tmf::readTmfFile(path)};
        };
        const tmf::NamedTmf first = input(argv[2]);
        const tmf::NamedTmf second = input(argv[3]);
        const tmf::TmfFile merged = tmf::mergeTmf(first, second);
        const auto out = tmf::nativePath(argv[1], ".");
        tmf::writeFileSafely(out, tmf::encodeTmfFile(merged));
        std::cout << "tmfmerge.exe: wrote " << out.string() << "\n";
    } catch (const tmf::ToolError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tmfmerge.exe: not enough memory for the two files\n";
        return 1;
    }
    return 0;
}
