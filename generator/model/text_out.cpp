/*
 * Implements the out-of-line parts of the buffered text sink: moving the buffer to the virtual
 * drain(), and appending pieces that do not fit in the free space. It also implements the file
 * target. That target writes through a POSIX descriptor into a randomly named temporary file
 * beside the destination, and commit() renames the temporary over the destination. A write error
 * in drain() only sets failed_, so it shows up at commit(). commit() then removes the temporary
 * and returns false. The destructor discards whatever was not committed.
 */
#include "generator/model/text_out.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace varnock {

TextOut::TextOut() : buffer_(new char[kBufferBytes]), next_(buffer_.get()), end_(buffer_.get() + kBufferBytes) {}

void TextOut::flush() {
    const std::size_t n = static_cast<std::size_t>(next_ - buffer_.get());
    // An empty buffer never calls drain() with zero bytes.
    if (n == 0)
        return;
    drain(buffer_.get(), n);
    // drained_ lets size() keep counting bytes that have already left the buffer.
    drained_ += n;
    next_ = buffer_.get();
}

void TextOut::appendLong(const char* text, std::size_t n) {
    // Flushing first keeps the order: bytes already buffered reach the target before this piece.
    flush();
    // A piece at least as long as the buffer skips it and goes straight to drain(). A shorter
    // piece always fits the buffer, which the flush has just emptied.
    if (n >= kBufferBytes) {
        drain(text, n);
        drained_ += n;
        return;
    }
    std::memcpy(next_, text, n);
    next_ += n;
}

FileTextOut::FileTextOut(std::filesystem::path path) : path_(std::move(path)) {
    // Two programs saving into one folder at the same moment must not share a temporary name.
    std::random_device random;
    temporary_ = path_;
    temporary_ += ".saving-" + std::to_string(random());
    // If the file cannot be opened, for instance because the folder is missing, failed_ is set
    // instead of throwing. Every later drain() is then dropped and commit() returns false.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    failed_ = fd_ < 0;
}

FileTextOut::~FileTextOut() { discard(); }

void FileTextOut::drain(const char* bytes, std::size_t n) {
    while (!failed_ && n > 0) {
        const ssize_t written = ::write(fd_, bytes, n);
        // A write interrupted by a signal before it wrote anything is simply retried.
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also counts as a failure, so the loop cannot spin forever.
        if (written <= 0) {
            failed_ = true;
            return;
        }
        // A partial write leaves the rest of the bytes for the next turn of the loop.
        bytes += written;
        n -= static_cast<std::size_t>(written);
    }
}

void FileTextOut::discard() {
    // fd_ is -1 after commit() or a failed open, so the destructor then removes nothing.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool FileTextOut::commit() {
    // The last buffered bytes must be drained before failed_ can be trusted.
    flush();
    if (fd_ < 0 || failed_) {
        discard();
        return false;
    }
    // close() can report a write error the kernel deferred, so the rename happens only when
    // close() succeeds.
    const int closed = ::close(fd_);
    fd_ = -1;
    std::error_code error;
    if (closed == 0)
        std::filesystem::rename(temporary_, path_, error);
    if (closed != 0 || error) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        return false;
    }
    return true;
}

} // namespace varnock
