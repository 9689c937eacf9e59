/*
 * Maps Windows-style paths onto the native file system and back. A drive letter becomes a folder
 * taken from an environment variable or placed under the home directory. nativePath() then walks
 * the components, taking each as it exists or matching it ignoring case, and stops matching at the
 * first one it cannot find. describedPath() shows both forms for messages, and windowsFormOf()
 * turns a native folder back into a drive path.
 */
#include "generator/model/native_path.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace varnock {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string> components(std::string_view s) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSeparator(s[i]))
            ++i;
        std::size_t j = i;
        while (j < s.size() && !isSeparator(s[j]))
            ++j;
        // Empty pieces from doubled or trailing separators are dropped, and so is "."; ".." is
        // kept and passed through unresolved.
        if (j > i && s.substr(i, j - i) != ".")
            parts.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return parts;
}

// The name in `folder` that equals `name` ignoring case, if any.
std::optional<std::string> findIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    std::optional<std::string> best;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        // Keeping the smallest matching name makes the choice independent of directory order when
        // names differ only in case: "Maps" wins over "maps".
        if (equalIgnoringCase(candidate, name) && (!best || candidate < *best))
            best = candidate;
    }
    return best;
}

} // namespace

fs::path driveFolder(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::string variable = std::string("VARNOCK_DRIVE_") + upper;
    // "c" and "C" both read VARNOCK_DRIVE_C; without it the folder is $HOME/.varnock/drives/c, or
    // ./.varnock/drives/c when HOME is unset.
    if (const char* value = std::getenv(variable.c_str()); value && *value)
        return fs::path(value);
    const char* home = std::getenv("HOME");
    const fs::path base = home && *home ? fs::path(home) : fs::path(".");
    return base / ".varnock" / "drives" / std::string(1, lower);
}

fs::path nativePath(std::string_view windowsPath) {
    fs::path result;
    std::string_view rest = windowsPath;
    if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        result = driveFolder(rest[0]);
        rest.remove_prefix(2);
    } else if (!rest.empty() && isSeparator(rest[0])) {
        result = "/";
    }

    bool resolving = true;
    for (const std::string& part : components(rest)) {
        fs::path next = result / part;
        std::error_code ec;
        // Once a component matches nothing, resolving ends, since a folder that does not exist
        // cannot be listed, and the rest is appended as written. E.g. "C:\MAPS\euro.map", with
        // maps/Euro.map in the drive folder, resolves to that file.
        if (resolving && part != ".." && !fs::exists(next, ec)) {
            if (auto found = findIgnoringCase(result, part))
                next = result / *found;
            else
                resolving = false;
        }
        result = std::move(next);
    }
    return result;
}

std::string describedPath(std::string_view windowsPath) {
    return describedPath(windowsPath, nativePath(windowsPath));
}

std::string describedPath(std::string_view windowsPath, const fs::path& native) {
    std::error_code ec;
    fs::path shown = native;
    if (const fs::path absolute = fs::absolute(native, ec); !ec)
        shown = absolute.lexically_normal();
    // If absolute() fails, the native path is shown as it came; the arrow form appears only when
    // the two texts differ.
    if (windowsPath.empty() || shown.string() == windowsPath)
        return shown.string();
    return std::string(windowsPath) + " -> " + shown.string();
}

std::string windowsFormOf(const fs::path& folder) {
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::error_code driveError;
        const fs::path drive = fs::weakly_canonical(fs::absolute(driveFolder(letter), driveError), driveError);
        if (driveError || !fs::is_directory(drive, driveError))
            continue;
        const fs::path inside = target.lexically_relative(drive);
        // lexically_relative() gives "." for the drive folder itself and a path starting with ".."
        // for one outside it.
        if (inside.empty() || *inside.begin() == "..")
            continue;
        std::string text = std::string(1, letter) + ":";
        for (const fs::path& part : inside)
            if (part != ".")
                text += "\\" + part.string();
        // For the drive folder itself only "c:" is built, so a backslash is added: "c:\". Letters
        // are tried from a to z and the first drive folder that contains the target wins; outside
        // all of them the native absolute path is returned.
        return text == std::string(1, letter) + ":" ? text + "\\" : text;
    }
    return target.string();
}

} // namespace varnock
