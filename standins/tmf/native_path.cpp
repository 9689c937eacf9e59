/*
 * Turns a Windows-style path into a local one: a drive letter, a leading separator or the base
 * picks the starting folder, then each name from namesOf is appended, taking the letter case found
 * on disk through caseVariant until one name cannot be found.
 */
#include "standins/tmf/native_path.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tmf {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

std::vector<std::string> namesOf(std::string_view path) {
    std::vector<std::string> names;
    std::string name;
    for (char c : path) {
        if (!isSeparator(c)) {
            name += c;
            continue;
        }
        // Doubled separators leave empty names and "." is this folder, so both are dropped; ".."
        // is kept as a name.
        if (!name.empty() && name != ".")
            names.push_back(name);
        name.clear();
    }
    if (!name.empty() && name != ".")
        names.push_back(name);
    return names;
}

fs::path driveFolder(char letter) {
    const std::string variable = std::string("VARNOCK_DRIVE_") + static_cast<char>(std::toupper(letter));
    // An empty variable counts as unset; the fallback is the home folder, or "." without HOME.
    if (const char* set = std::getenv(variable.c_str()); set && *set)
        return set;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".varnock" / "drives" /
           std::string(1, static_cast<char>(std::tolower(letter)));
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The entry of `folder` named `name` ignoring case, the first in byte order, if there is one.
std::optional<std::string> caseVariant(const fs::path& folder, const std::string& name) {
    std::error_code error;
    std::optional<std::string> found;
    // A folder that cannot be read, or an error midway, ends the scan with what was found so far,
    // possibly nothing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name) && (!found || entry < *found))
            found = entry;
    }
    return found;
}

} // namespace

fs::path nativePath(std::string_view windowsPath, const fs::path& base) {
    fs::path result;
    std::string_view rest = windowsPath;
    // A drive with no separator after it ("c:x") is read the same as "c:\x".
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        result = driveFolder(rest[0]);
        rest.remove_prefix(2);
    } else if (!rest.empty() && isSeparator(rest[0])) {
        result = "/";
    } else {
        result = base;
    }
    bool matching = true;
    for (const std::string& name : namesOf(rest)) {
        std::error_code error;
        // The exact name is tried first so it wins over case variants; once a name is missing,
        // matching stays false and later names are appended as written without looking at the
        // disk, e.g. "demo" and "terrain.inf" when there is no demo folder.
        if (matching && !fs::exists(result / name, error)) {
            const auto variant = caseVariant(result, name);
            matching = variant.has_value();
            result /= variant.value_or(name);
            continue;
        }
        result /= name;
    }
    return result;
}

} // namespace tmf
