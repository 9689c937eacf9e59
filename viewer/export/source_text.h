#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace tarnbrook {

// A zero-padded six-digit number, as the cell labels print them; wider numbers keep all digits.
struct Padded6 {
    int value;
};

// The text of one source file. Every "\n" written becomes CR LF, as the original's text-mode files
// had it. With a file the text streams out in blocks, so memory does not grow with the output;
// without one it is all kept (what the tests read).
class SourceText {
public:
    SourceText() = default;
    explicit SourceText(std::FILE* file) : file_(file) { buffer_.resize(kBlock + kLineRoom); }
    SourceText(const SourceText&) = delete;
    SourceText& operator=(const SourceText&) = delete;

    SourceText& operator<<(std::string_view text);
    SourceText& operator<<(const char* text) { return *this << std::string_view(text); }
    SourceText& operator<<(int value);
    SourceText& operator<<(Padded6 value);

    // Writes what is buffered to the file; false once any write has failed.
    bool flush();
    bool failed() const { return failed_; }

    // The whole text when there is no file.
    std::string_view str() const { return {buffer_.data(), used_}; }

private:
    friend class Line;
    static constexpr std::size_t kBlock = 1 << 16;
    static constexpr std::size_t kLineRoom = 128;

    // Room for n more bytes at the end of the text.
    char* room(std::size_t n) {
        if (buffer_.size() - used_ < n)
            makeRoom(n);
        return buffer_.data() + used_;
    }
    void makeRoom(std::size_t n);
    void commit(const char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        if (file_ && used_ >= kBlock)
            flush();
    }

    std::FILE* file_ = nullptr;
    std::string buffer_; // used_ bytes of text, the rest room
    std::size_t used_ = 0;
    bool failed_ = false;
};

// One short line of fixed form, built straight into the text and ended with CR LF when the
// temporary goes: the point and item lines that make up most of an export cost one pass over
// their bytes. Its texts hold no line break; text beyond the room of a line is cut, never
// overrun, and the lines built this way are far shorter than that room.
class Line {
public:
    explicit Line(SourceText& out) : out_(out), at_(out.room(SourceText::kLineRoom)), end_(at_ + SourceText::kLineRoom - 2) {}
    ~Line() {
        *at_++ = '\r';
        *at_++ = '\n';
        out_.commit(at_);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    template <std::size_t N>
    Line& operator<<(const char (&text)[N]) {
        if (static_cast<std::size_t>(end_ - at_) >= N - 1) {
            std::memcpy(at_, text, N - 1);
            at_ += N - 1;
        }
        return *this;
    }
    Line& operator<<(int value) {
        const auto [end, error] = std::to_chars(at_, end_, value);
        if (error == std::errc())
            at_ = end;
        return *this;
    }

private:
    SourceText& out_;
    char* at_;
    char* end_;
};

} // namespace tarnbrook
