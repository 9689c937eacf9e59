// tmf2bgl.exe IN.tmf OUT.bgl: compiles the TMF file's sections into a terrain-form BGL file.
// Errors go to standard error; the exit status is then 1 and OUT is not touched.

#include "standins/tmf/file_io.h"
#include "standins/tmf/native_path.h"
#include "standins/tmf/tool_error.h"
#include "standins/tmf2bgl/terrain_bgl.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tmf2bgl.exe IN.tmf OUT.bgl\n";
        return 1;
    }
    try {
        const tmf::TmfFile file = tmf::readTmfFile(tmf::nativePath(argv[1], "."));
        const auto out = tmf::nativePath(argv[2], ".");
        tmf::writeFileSafely(out, tmf::terrainBgl(file));
        std::cout << "tmf2bgl.exe: wrote " << out.string() << "\n";
    } catch (const tmf::ToolError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tmf2bgl.exe: not enough memory for " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
