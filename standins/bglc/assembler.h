#pragma once

#include "standins/bglc/diagnostic.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bglc {

// Reads an included file by its path; nullopt when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads from the file system.
std::optional<std::string> readFileFromDisk(const std::string& path);

struct AssemblyResult {
    bool ok = false;
    bool dynamic = false;                  // a dynamic-scenery source, in the layout of our own
    std::vector<std::uint8_t> bytes;       // the BGL file; empty unless ok
    std::vector<Diagnostic> diagnostics;   // errors, and warnings that did not stop the assembly
};

// Assembles LWM or VTP macro source into a terrain-form BGL file, or dynamic-scenery source into
// a dynamic file, in two passes: the first lays out every macro and places the labels, the second
// packs the arguments into the fields. `name` is the source's path, used for messages and to find
// included files beside it; an include not found there is looked for in `includeFolders` in turn
// (the program's own folder, where dyn_header.inc is shipped).
AssemblyResult assemble(const std::string& name, std::string text,
                        const FileReader& readFile = readFileFromDisk,
                        const std::vector<std::string>& includeFolders = {});

} // namespace bglc
