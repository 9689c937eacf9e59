// bglc.exe SOURCE: assembles LWM or VTP macro source into the terrain BGL file SOURCE.bgl beside
// it, or dynamic-scenery source into a dynamic file of that name. Messages go to standard error
// as FILE:LINE: message; on any error the exit status is 1 and no output file is written.

#include "standins/bglc/assembler.h"
#include "standins/bglc/output_file.h"

#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

namespace {

// The folder bglc.exe runs from, where its dyn_header.inc is shipped; includes not found beside
// the source are looked for there.
std::string programFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

int assembleFile(const std::string& source, const char* argv0)
{
    auto text = bglc::readFileFromDisk(source);
    if (!text) {
        std::cerr << source << ":0: cannot read the source file\n";
        return 1;
    }
    bglc::AssemblyResult result =
        bglc::assemble(source, std::move(*text), bglc::readFileFromDisk, {programFolder(argv0)});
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bglc.exe SOURCE\n";
        return 1;
    }
    const std::string source = argv[1];
    // No exception may end the process with an abort: whatever escapes is one more error, in the
    // same form as the others.
    try {
        return assembleFile(source, argv[0]);
    } catch (const std::bad_alloc&) {
        std::cerr << source << ":0: not enough memory to assemble the source\n";
    } catch (const std::exception& e) {
        std::cerr << source << ":0: internal error: " << e.what() << "\n";
    }
    return 1;
}
