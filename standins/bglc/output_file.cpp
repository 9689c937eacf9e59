/*
 * Puts the assembled bytes on disk through a temporary file that is renamed over the target, and
 * derives the output name from the source path.
 */
#include "standins/bglc/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace bglc {

std::string writeFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // mkstemp replaces the six trailing X's in place with a unique suffix, so the buffer must be
    // writable; the file is created in the target's folder so that the rename stays within one
    // filesystem.
    std::string temp = path + ".tmpXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may store fewer bytes than asked, so the loop resumes from done until all are
        // written.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write also counts as a failure, so the loop cannot spin without progress.
        if (n <= 0) {
            std::string why = std::strerror(errno);
            ::close(fd);
            std::remove(temp.c_str());
            return "cannot write " + path + ": " + why;
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file readable by its owner only; a compiled BGL is an ordinary file.
    ::fchmod(fd, 0644);
    // close can report a deferred write error; rename replaces an existing target in one step
    // under POSIX.
    if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        // Neither a failed close nor a failed rename leaves the temporary file behind.
        std::remove(temp.c_str());
        return "cannot write " + path + ": " + why;
    }
    return {};
}

std::string outputPathFor(const std::string& source)
{
    std::filesystem::path p(source);
    // "dir/a.src" becomes "dir/a.bgl" and "a" becomes "a.bgl".
    p.replace_extension(".bgl");
    return p.string();
}

} // namespace bglc
