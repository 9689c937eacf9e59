#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace varnock {

// Text written through a fixed buffer that goes on to its target each time it fills, so that a
// file of hundreds of megabytes never lies in memory whole. The target is a string (for callers
// that want the text) or a file (FileTextOut).
class TextOut {
public:
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    virtual ~TextOut() = default;

    void append(const char* text, std::size_t n) {
        if (n <= static_cast<std::size_t>(end_ - next_)) {
            if (n != 0) // an empty view may have no data at all
                std::memcpy(next_, text, n);
            next_ += n;
            return;
        }
        appendLong(text, n);
    }
    TextOut& operator+=(std::string_view s) {
        append(s.data(), s.size());
        return *this;
    }
    TextOut& operator+=(char c) {
        if (next_ == end_)
            flush();
        *next_++ = c;
        return *this;
    }

    // At least n (at most kBufferBytes) free bytes at the end of the text: the caller formats
    // into them and then hands back where it stopped with commit().
    char* room(std::size_t n) {
        if (n > static_cast<std::size_t>(end_ - next_))
            flush();
        return next_;
    }
    void commit(char* end) { next_ = end; }

    // Hands the buffered bytes on to the target.
    void flush();
    // Bytes written so far, buffered ones included.
    std::size_t size() const { return drained_ + static_cast<std::size_t>(next_ - buffer_.get()); }

protected:
    TextOut();
    virtual void drain(const char* bytes, std::size_t n) = 0;

private:
    void appendLong(const char* text, std::size_t n);

    std::unique_ptr<char[]> buffer_;
    char* next_;
    char* end_;
    std::size_t drained_ = 0;
};

// Appends to a string; the last bytes arrive at flush() or when this is destroyed.
class StringTextOut final : public TextOut {
public:
    explicit StringTextOut(std::string& target) : target_(target) {}
    ~StringTextOut() override { flush(); }

private:
    void drain(const char* bytes, std::size_t n) override { target_.append(bytes, n); }
    std::string& target_;
};

// Writes a whole file as writeWholeFile does: into a temporary file in the same folder that
// commit() renames over the old one, so that a failed write leaves the previous file as it was.
// Without commit() the temporary file is removed.
class FileTextOut final : public TextOut {
public:
    explicit FileTextOut(std::filesystem::path path);
    ~FileTextOut() override;

    // Flushes, closes and renames. Returns false, leaving the old file as it was, when any part
    // of the text could not be written.
    bool commit();

private:
    void drain(const char* bytes, std::size_t n) override;
    void discard();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

} // namespace varnock
