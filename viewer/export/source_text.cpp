/*
 * Implements SourceText's writers for text, numbers and padded numbers over a buffer that either
 * grows or is flushed in blocks, and the flush that sends buffered text to the file and remembers
 * any failed write.
 */
#include "viewer/export/source_text.h"

#include <algorithm>

namespace tarnbrook {

SourceText& SourceText::operator<<(std::string_view text) {
    // An empty view may have no data at all, and memchr must not see a null pointer.
    if (text.empty())
        return *this;
    // Each pass copies up to the next line break and writes CR LF in its place, so "a\nb" becomes
    // a, CR, LF, b.
    for (;;) {
        const auto* nl = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        const std::size_t before = nl ? static_cast<std::size_t>(nl - text.data()) : text.size();
        // Room for the piece plus CR LF is reserved even when no line break follows.
        char* at = room(before + 2);
        std::memcpy(at, text.data(), before);
        at += before;
        if (nl) {
            *at++ = '\r';
            *at++ = '\n';
        }
        commit(at);
        if (!nl)
            return *this;
        text.remove_prefix(before + 1);
    }
}

SourceText& SourceText::operator<<(int value) {
    char* at = room(16);
    commit(std::to_chars(at, at + 16, value).ptr);
    return *this;
}

SourceText& SourceText::operator<<(Padded6 value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value.value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // Only non-negative values are padded: 42 gives 000042, 1234567 keeps all seven digits, and -5
    // stays -5.
    const std::size_t zeros = value.value >= 0 && length < 6 ? 6 - length : 0;
    char* at = room(zeros + length);
    std::memset(at, '0', zeros);
    std::memcpy(at + zeros, digits, length);
    commit(at + zeros + length);
    return *this;
}

void SourceText::makeRoom(std::size_t n) {
    // With a file, the buffer is emptied first, so it grows only when a single request is larger
    // than it; without a file it doubles.
    if (file_)
        flush();
    if (buffer_.size() - used_ < n)
        buffer_.resize(std::max(2 * buffer_.size(), used_ + n));
}

bool SourceText::flush() {
    if (!file_ || used_ == 0)
        return !failed_;
    // A short write marks failure for good, yet the buffer is still emptied so that writing can go
    // on.
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_)
        failed_ = true;
    used_ = 0;
    return !failed_;
}

} // namespace tarnbrook
