#include "viewer/export/source_text.h"

#include <charconv>
#include <cstring>

namespace tarnbrook {

SourceText& SourceText::operator<<(std::string_view text) {
    for (;;) {
        const auto* nl = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        if (!nl) {
            buffer_.append(text);
            break;
        }
        const auto before = static_cast<std::size_t>(nl - text.data());
        buffer_.append(text.data(), before);
        buffer_.append("\r\n", 2);
        text.remove_prefix(before + 1);
    }
    spill();
    return *this;
}

SourceText& SourceText::operator<<(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(digits, end);
    return *this;
}

SourceText& SourceText::operator<<(Padded6 value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value.value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (value.value >= 0 && length < 6)
        buffer_.append(6 - length, '0');
    buffer_.append(digits, end);
    return *this;
}

bool SourceText::flush() {
    if (!file_ || buffer_.empty())
        return !failed_;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

} // namespace tarnbrook
