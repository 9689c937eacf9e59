/*
 * Picks the folder the links share and makes sure it exists, is a real directory owned by this
 * user, and is closed to group and others. FS9LINK_DIR comes first, then fs9link under
 * XDG_RUNTIME_DIR, then a per-user folder in /tmp.
 */
#include "standins/fs9/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace fs9 {

namespace {

std::filesystem::path chosenFolder() {
    if (const char* dir = std::getenv("FS9LINK_DIR"); dir && *dir)
        return dir;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::filesystem::path(runtime) / "fs9link";
    return "/tmp/fs9link-" + std::to_string(::getuid());
}

} // namespace

std::optional<std::filesystem::path> prepareRuntimeFolder(std::string& error) {
    const std::filesystem::path folder = chosenFolder();
    // An existing folder is accepted here and checked below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test.
    if (::lstat(folder.c_str(), &st) != 0) {
        error = "cannot examine " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        error = folder.string() + " is not a folder of this user closed to others (mode 0700)";
        return std::nullopt;
    }
    return folder;
}

} // namespace fs9
