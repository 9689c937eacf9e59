/*
 * Turns the argument list into Options in one pass. A word not starting with "--" is the flight
 * file, which is allowed once, and each option takes the next word as its value. Numbers go
 * through strtod and must use the whole word and be finite. Any error stops parsing and returns no
 * options, with a message for standard error.
 */
#include "standins/fs9/options.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace fs9 {

namespace {

std::optional<double> number(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Rejects trailing text such as "12kt", as well as the infinity and NaN that strtod would
    // otherwise accept.
    if (*end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "fsuipc,fds": the links named are served, the others not; an unknown name is an error.
bool readLinks(const std::string& list, Options& options) {
    // The list replaces the defaults, so "--links fds" turns the other two links off; when --links
    // is repeated, only the last list counts.
    options.fsuipc = options.fds = options.fsConnect = false;
    std::istringstream in(list);
    std::string name;
    bool any = false;
    while (std::getline(in, name, ',')) {
        if (name == "fsuipc")
            options.fsuipc = true;
        else if (name == "fds")
            options.fds = true;
        else if (name == "fsconnect")
            options.fsConnect = true;
        else
            return false;
        any = true;
    }
    // An empty value reads no name and is refused like an unknown one.
    return any;
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A word with a single dash, such as "-x", is taken as the flight file.
        if (arg.rfind("--", 0) != 0) {
            if (options.flightFile)
                return {std::nullopt, "only one flight file: " + arg};
            options.flightFile = arg;
            continue;
        }
        if (i + 1 >= args.size())
            return {std::nullopt, arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--speed") {
            const auto speed = number(value);
            // There is no range check on the heading below; any finite value is kept.
            if (!speed || *speed < 0)
                return {std::nullopt, "--speed takes knots, 0 or more: " + value};
            options.speedKnots = *speed;
        } else if (arg == "--heading") {
            const auto heading = number(value);
            if (!heading)
                return {std::nullopt, "--heading takes degrees: " + value};
            options.headingDegrees = *heading;
        } else if (arg == "--links") {
            if (!readLinks(value, options))
                return {std::nullopt, "--links takes fsuipc, fds and fsconnect, comma-separated: " + value};
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    return {options, {}};
}

} // namespace fs9
