#pragma once

#include <string>

namespace bglc {

// One message about the source, printed as "FILE:LINE: message" (warnings say so after the line).
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    bool warning = false;

    std::string text() const
    {
        return file + ":" + std::to_string(line) + ": " + (warning ? "warning: " : "") + message;
    }
};

} // namespace bglc
