/*
 * Prints progress lines down the picture, one line height apart from y 100, keeping the last line
 * so continued text can extend it.
 */
#include "generator/display/picture_text.h"

namespace varnock {

namespace {

// Black on a light picture, white on a dark one.
Rgb inkOn(Rgb background) {
    return (background.red + background.green + background.blue) > 3 * 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

} // namespace

void PictureText::print(Canvas& canvas, Rgb background, const std::string& text) {
    // The line after a full picture clears it and goes back to the top.
    if (lines_ >= kLinesPerPicture) {
        canvas.clear(background);
        lines_ = 0;
    }
    const Rgb ink = inkOn(background);
    canvas.text(100, 100 + lines_ * kLineHeight, text, ink);
    ++lines_;
    last_ = text;
}

void PictureText::printContinued(Canvas& canvas, Rgb background, const std::string& text) {
    if (lines_ == 0) {
        print(canvas, background, text);
        return;
    }
    const Rgb ink = inkOn(background);
    last_ += text;
    // Redraws the grown line over its old place, one line above the next free one.
    canvas.text(100, 100 + (lines_ - 1) * kLineHeight, last_, ink);
}

} // namespace varnock
