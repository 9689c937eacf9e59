/*
 * Reads a whole regular file with POSIX calls, and writes a file by filling an mkstemp temporary
 * beside the target and renaming it over the target. Error messages take the form "PATH: what:
 * strerror(errno)". Each message is built before close or remove runs, since those calls can
 * change errno.
 */
#include "standins/tmf/file_io.h"

#include "standins/tmf/tool_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tmf {

namespace {

std::string failure(const std::filesystem::path& path, const char* what) {
    return path.string() + ": " + what + ": " + std::strerror(errno);
}

} // namespace

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ToolError(failure(path, "cannot read"));
    struct stat info {};
    // Anything but a regular file, a directory for example, is refused and reported with EISDIR's
    // message.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        throw ToolError(failure(path, "cannot read"));
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const std::string why = failure(path, "cannot read");
            ::close(fd);
            throw ToolError(why);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

void writeFileSafely(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // mkstemp replaces the XXXXXX. Keeping the temporary in the target's folder means rename stays
    // within one filesystem and replaces the target in one step.
    std::string temp = path.string() + ".tmpXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw ToolError(failure(path, "cannot create a temporary file beside it"));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also counts as failure, so the loop cannot spin forever.
        if (n <= 0) {
            const std::string why = failure(path, "cannot write");
            ::close(fd);
            std::remove(temp.c_str());
            throw ToolError(why);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file readable by its owner only; the output is an ordinary file.
    ::fchmod(fd, 0644);
    // close can report write errors that were held back. On any failure the temporary is removed
    // and the target is not touched.
    if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = failure(path, "cannot write");
        std::remove(temp.c_str());
        throw ToolError(why);
    }
}

} // namespace tmf
