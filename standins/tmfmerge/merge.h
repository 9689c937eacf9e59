#pragma once

#include "standins/tmf/tmf_file.h"

#include <string>

namespace tmf {

struct NamedTmf {
    std::string path;
    TmfFile file;
};

// One TMF file with the elevation section of one input and the class section of the other, in
// whichever order they come. Throws ToolError when an input holds both kinds or the two inputs
// hold the same kind, since a section would then be lost.
TmfFile mergeTmf(const NamedTmf& first, const NamedTmf& second);

} // namespace tmf
