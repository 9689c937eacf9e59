// Writes a seed corpus for bglc_fuzz into the folder given: the LWM, VTP and dynamic-scenery
// sources of the assembler's own tests, one with an include.

#include "standins/bglc/test_bgl.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace bglc::test;

// Takes exactly one argument, the output folder, and exits with 2 otherwise; each seed becomes one
// file under it, named by the seed's first member.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bglc_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Shared by the lwm513 and lwm768 seeds, so both put this group line ahead of their polygons.
    const std::string group = "\tLWMDataAreaDrawPolygons\t1,0,1,0,0\n";
    // The "include" seed is a single file: an lwmSource text whose body is the include line, then
    // one NUL byte, then more LWM source lines after it.
    const std::pair<const char*, std::string> seeds[] = {
        {"lwm256", lwmSource(256, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n")},
        {"lwm513", lwmSource(513, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t12, 0\n" + group +
                                      "\tLWMPoly2\t2, 0, _Land_, 5, 9\n\t\tLWMPoint\t1, 2\n\t\tLWMPoint\t3, 4\n")},
        {"lwm768", lwmSource(768, group + "\tLWMPoly3\t1, 0, _Water_, -5, 1, 300, 2\n\t\tLWMPoint3\t1, 2, 0\n")},
        {"vtp", vtpSource({"tex1", "tex2"},
                          "\tVTPDataArea\t1, _Method2_, 0, 0\n\tVTPLayer\t7, 0\n\tVTPNumTexturesInLayer\t1, 0\n"
                          "\tVTPTextureId\t0, 0\n\tVTPPolyCount\t1, 0\n\tVTPPolyMethod2\t1, _IsLine_, 0\n"
                          "\tVTPWidePoint\t4080, 1, 4080, 1\n\t\tVTPWidePointWidth\t20\n\t\tVTPChildPoint\t5, 0, -5, 0\n")},
        {"include", lwmSource(513, "include parts\\fill.inc\n") + std::string(1, '\0') +
                        "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t12, 0\n"},
        {"dynamic", "include dyn_header.inc\r\nstart label word\r\n  ANTI_COLLISION_OFF TRUE\r\n  DJUMP  start\r\n"
                    "rel_base label word\r\n  LATBAND_REL 10, 20, start\r\n  DD 1, 2\r\n  DW 3\r\n  DYN_EOF\r\n"},
    };
    // Binary mode keeps the "\r\n" line ends and the NUL byte exactly as written; main returns 0
    // whatever the writes did.
    for (const auto& [name, text] : seeds)
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    return 0;
}
