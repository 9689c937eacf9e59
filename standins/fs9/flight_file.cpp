/*
 * Reads a flight file's starting latitude and longitude from its last Latitude= and Longitude=
 * lines. Text is split at every CR or LF, a line matches when its trimmed text starts with the
 * key, and the rest must be a hemisphere letter followed by an unsigned decimal within the limit;
 * the letter gives the sign.
 */
#include "standins/fs9/flight_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace fs9 {

namespace {

// Lines end at CR or LF: the template may end in either, and RUN FS overwrites its last byte.
std::vector<std::string> linesOf(const std::string& text) {
    // Starts with one line so text without line ends still counts as a line; CR LF yields an extra
    // empty line, which matches no key.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r' || c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// "N51.5" with positive and negative letters given; nothing when the text is not of that form.
std::optional<double> hemisphereValue(const std::string& text, char positive, char negative, double limit) {
    if (text.size() < 2)
        return std::nullopt;
    // Uppercased, so n and w are accepted too.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter != positive && letter != negative)
        return std::nullopt;
    const std::string digits = trimmed(text.substr(1));
    // Must start with a digit or a point, which rejects a sign after the letter, such as E-3.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.'))
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // strtod must use every character: N47* 30.00' stops at the asterisk and fails, and E1e999
    // overflows to infinity and fails.
    if (*end != '\0' || !std::isfinite(value) || value > limit)
        return std::nullopt;
    return letter == positive ? value : -value;
}

void readValue(const std::vector<std::string>& lines, const std::string& key, char positive, char negative,
               double limit, double& value, std::vector<std::string>& problems) {
    const std::string* found = nullptr;
    for (const std::string& line : lines) {
        const std::string text = trimmed(line);
        // Later matches replace earlier ones, so the last line wins; the key is matched
        // case-sensitively.
        if (text.rfind(key, 0) == 0)
            found = &line;
    }
    if (!found) {
        problems.push_back("no " + key + " line; starting at 0");
        return;
    }
    const std::string text = trimmed(*found);
    if (const auto read = hemisphereValue(trimmed(text.substr(key.size())), positive, negative, limit))
        value = *read;
    else
        problems.push_back("cannot read \"" + text + "\"; starting at 0");
}

} // namespace

FlightStart readFlightStart(const std::string& text) {
    FlightStart start;
    const std::vector<std::string> lines = linesOf(text);
    readValue(lines, "Latitude=", 'N', 'S', 90.0, start.latitude, start.problems);
    readValue(lines, "Longitude=", 'E', 'W', 180.0, start.longitude, start.problems);
    return start;
}

} // namespace fs9
