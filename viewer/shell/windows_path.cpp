/*
 * Maps Windows-style typed names to paths of this machine. The text is split into components on
 * either slash, and a leading drive letter is replaced by that drive's folder. Each component is
 * then resolved against the disk, falling back to a case-insensitive match in its folder.
 * nativeOutputPath first makes sure the drive folder exists.
 */
#include "viewer/shell/windows_path.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tarnbrook {

namespace fs = std::filesystem;

namespace {

bool separator(char c) {
    return c == '\\' || c == '/';
}

char lowerOf(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerOf(a[i]) != lowerOf(b[i]))
            return false;
    return true;
}

std::vector<std::string> splitComponents(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&] {
        // Empty components from doubled separators and "." components are dropped here; ".." is
        // kept.
        if (!current.empty() && current != ".")
            parts.push_back(current);
        current.clear();
    };
    for (char c : text) {
        if (separator(c))
            flush();
        else
            current += c;
    }
    flush();
    return parts;
}

std::optional<std::string> caseVariant(const fs::path& folder, const std::string& name) {
    std::optional<std::string> found;
    std::error_code ec;
    // An empty base, as for the first component of a relative path, is listed as the current
    // folder; a listing error ends the scan with whatever was found so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name) && (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

bool startsWithDrive(std::string_view typed) {
    // Only a letter followed by a colon counts; what follows the colon is left to the component
    // split.
    return typed.size() >= 2 && std::isalpha(static_cast<unsigned char>(typed[0])) && typed[1] == ':';
}

} // namespace

fs::path driveFolder(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const std::string variable = std::string("TARNBROOK_DRIVE_") + upper;
    if (const char* value = std::getenv(variable.c_str()); value != nullptr && *value != '\0')
        return fs::path(value);
    const char* home = std::getenv("HOME");
    const fs::path base = (home != nullptr && *home != '\0') ? fs::path(home) : fs::path(".");
    return base / ".tarnbrook" / "drives" / std::string(1, lowerOf(letter));
}

fs::path nativePath(std::string_view typed) {
    fs::path result;
    if (startsWithDrive(typed)) {
        result = driveFolder(typed[0]);
        typed.remove_prefix(2);
    } else if (!typed.empty() && separator(typed[0])) {
        result = "/";
    }
    bool lookingUp = true;
    for (const std::string& part : splitComponents(typed)) {
        fs::path next = result / part;
        std::error_code ec;
        // Only a missing component is looked up, and ".." is always taken as typed. Once one
        // component has no match, lookingUp stays false and every later part is appended
        // unchanged: "C:\scenery\new\file.bgl" resolves "scenery" to "Scenery" and keeps
        // "new\file.bgl".
        if (lookingUp && part != ".." && !fs::exists(next, ec)) {
            if (std::optional<std::string> variant = caseVariant(result, part))
                next = result / *variant;
            else
                lookingUp = false;
        }
        result = std::move(next);
    }
    return result;
}

fs::path nativeOutputPath(std::string_view typed) {
    if (startsWithDrive(typed)) {
        std::error_code ec;
        fs::create_directories(driveFolder(typed[0]), ec);
    }
    return nativePath(typed);
}

} // namespace tarnbrook
