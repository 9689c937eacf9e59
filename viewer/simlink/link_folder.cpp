/*
 * Picks the link folder from the environment or the defaults and returns it only when it is a real
 * folder owned by this user, closed to group and others.
 */
#include "viewer/simlink/link_folder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnbrook {

std::optional<std::filesystem::path> linkFolder() {
    std::filesystem::path folder;
    if (const char* dir = std::getenv(kLinkFolderVariable); dir && *dir)
        folder = dir;
    else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        folder = std::filesystem::path(runtime) / "fs9link";
    else
        folder = "/tmp/fs9link-" + std::to_string(::getuid());
    struct stat st {};
    // lstat does not follow a symbolic link, so a link that points at a good folder is still
    // refused.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

} // namespace tarnbrook
