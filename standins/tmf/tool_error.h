#pragma once

#include <stdexcept>
#include <string>

namespace tmf {

// A failure the stand-in programs report and stop on: the text is what the user reads, already
// prefixed with the file (and line) it concerns.
class ToolError : public std::runtime_error {
public:
    explicit ToolError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tmf
