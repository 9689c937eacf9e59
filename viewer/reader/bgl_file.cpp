/*
 * Wraps a POSIX descriptor for positioned reads of a BGL file. open accepts only regular files and
 * records the size and modification time at that moment. readAt loops over pread, so short reads
 * and interrupted calls still fill as much of the buffer as the file holds.
 */
#include "viewer/reader/bgl_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnbrook {

BglFile::~BglFile() { close(); }

bool BglFile::open(const std::string& path) {
    // Reopening first releases any earlier descriptor and clears size and time, so a failed open
    // leaves the object closed.
    close();
    // Non-blocking so that opening a FIFO does not wait for a writer; it is refused below anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    mtime_ = static_cast<std::int64_t>(st.st_mtime);
    return true;
}

void BglFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting fd_ makes a second close harmless, as happens when the destructor runs after an
    // explicit close.
    fd_ = -1;
    size_ = 0;
    mtime_ = 0;
}

std::size_t BglFile::readAt(std::uint64_t pos, void* dst, std::size_t count) const {
    std::size_t done = 0;
    auto* out = static_cast<char*>(dst);
    while (done < count && fd_ >= 0) {
        // pread leaves the descriptor's offset alone, so readAt can be const and reads at
        // different positions do not move a shared file offset.
        const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(pos + done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means end of file; any other error ends the loop and returns the partial count.
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace tarnbrook
