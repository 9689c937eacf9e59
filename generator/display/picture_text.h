#pragma once

#include "generator/display/canvas.h"

#include <string>

namespace varnock {

// Progress text printed on the picture line under line; after about 30 lines the picture is
// cleared and printing starts again at the top.
class PictureText {
public:
    static constexpr int kLinesPerPicture = 30;
    static constexpr double kLineHeight = 330;

    void print(Canvas& canvas, Rgb background, const std::string& text);
    // Goes on at the end of the last line: that line is drawn again with the text added.
    void printContinued(Canvas& canvas, Rgb background, const std::string& text);
    // The picture was redrawn: the next line goes to the top again.
    void reset() { lines_ = 0; }
    int lines() const { return lines_; }

private:
    int lines_ = 0;
    std::string last_; // the last line as drawn so far
};

} // namespace varnock
