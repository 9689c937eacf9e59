#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fs9 {

// The command line: fs9.exe [FLIGHT FILE] [--speed KNOTS] [--heading DEGREES]
// [--links fsuipc,fds,fsconnect].
struct Options {
    std::optional<std::string> flightFile;
    double speedKnots = 0.0;
    double headingDegrees = 0.0;
    bool fsuipc = true;
    bool fds = true;
    bool fsConnect = true;
};

struct ParsedOptions {
    std::optional<Options> options; // none when the command line is wrong
    std::string error;              // why, for standard error
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: fs9.exe [FLIGHT FILE] [--speed KNOTS] [--heading DEGREES] [--links fsuipc,fds,fsconnect]";

} // namespace fs9
