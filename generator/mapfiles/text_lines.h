#pragma once

#include <cstddef>
#include <string_view>

namespace varnock {

// The lines of an import file: a line ends at a CR or an LF, and each is trimmed of blanks and
// tabs. Empty lines are passed over, so CR LF ends one line, not two.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // The next line that is not empty; false at the end of the text.
    bool next(std::string_view& line);

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Blanks and tabs off both ends.
std::string_view trimLine(std::string_view s);

} // namespace varnock
