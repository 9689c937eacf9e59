#include "generator/display/picture_text.h"

namespace varnock {

void PictureText::print(Canvas& canvas, Rgb background, const std::string& text) {
    if (lines_ >= kLinesPerPicture) {
        canvas.clear(background);
        lines_ = 0;
    }
    const Rgb ink =
        (background.red + background.green + background.blue) > 3 * 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    canvas.text(100, 100 + lines_ * kLineHeight, text, ink);
    ++lines_;
}

} // namespace varnock
