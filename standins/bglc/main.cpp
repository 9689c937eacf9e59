// bglc.exe SOURCE: assembles LWM or VTP macro source into the terrain BGL file SOURCE.bgl beside
// it. Messages go to standard error as FILE:LINE: message; on any error the exit status is 1 and
// no output file is written.

#include "standins/bglc/assembler.h"
#include "standins/bglc/output_file.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bglc.exe SOURCE\n";
        return 1;
    }
    std::string source = argv[1];
    auto text = bglc::readFileFromDisk(source);
    if (!text) {
        std::cerr << source << ":0: cannot read the source file\n";
        return 1;
    }
    bglc::AssemblyResult result = bglc::assemble(source, std::move(*text));
    for (const bglc::Diagnostic& d : result.diagnostics)
        std::cerr << d.text() << "\n";
    if (!result.ok)
        return 1;
    std::string target = bglc::outputPathFor(source);
    if (auto why = bglc::writeFileSafely(target, result.bytes); !why.empty()) {
        std::cerr << source << ":0: " << why << "\n";
        return 1;
    }
    return 0;
}
