#pragma once

#include <cstdio>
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
    explicit SourceText(std::FILE* file) : file_(file) { buffer_.reserve(kBlock + 256); }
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
    const std::string& str() const { return buffer_; }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    void spill() {
        if (file_ && buffer_.size() >= kBlock)
            flush();
    }

    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace tarnbrook
