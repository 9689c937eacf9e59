/*
 * Splits import text into trimmed, non-empty lines that are views into the text, so the text must
 * outlive every line handed out.
 */
#include "generator/mapfiles/text_lines.h"

namespace varnock {

std::string_view trimLine(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = s.find_last_not_of(" \t");
    // A non-blank character was found, so last exists and the length is at least one.
    return s.substr(first, last - first + 1);
}

bool TextLines::next(std::string_view& line) {
    while (position_ < text_.size()) {
        std::size_t end = text_.find_first_of("\r\n", position_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = trimLine(text_.substr(position_, end - position_));
        position_ = end + 1;
        if (!line.empty())
            return true;
    }
    return false;
}

} // namespace varnock
