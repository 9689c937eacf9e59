// resample.exe INF: resamples the raw grids the INF names into DestDir\DestBaseFileName.tmf.
// Errors go to standard error as INF:LINE: message; the exit status is then 1 and nothing is
// written. The INF's path may also be given in its Windows form.

#include "standins/resample/resample_run.h"
#include "standins/tmf/native_path.h"
#include "standins/tmf/tool_error.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: resample.exe INF\n";
        return 1;
    }
    try {
        const auto written = tmf::runResample(tmf::nativePath(argv[1], "."));
        std::cout << "resample.exe: wrote " << written.string() << "\n";
    } catch (const tmf::ToolError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << argv[1] << ":0: not enough memory for the sources and the data cells\n";
        return 1;
    }
    return 0;
}
