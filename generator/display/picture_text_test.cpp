#include "generator/display/picture_text.h"

#include "generator/display/recording_canvas.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Progress marks go on along the line that announced the work, instead of one mark a line; a
// picture full of lines starts again at the top.
TEST(PictureText, ContinuedTextGoesOnAlongTheLastLine) {
    RecordingCanvas canvas;
    PictureText text;
    const Rgb dark{0, 0, 40};
    text.printContinued(canvas, dark, "-"); // nothing printed yet: a line of its own
    text.print(canvas, dark, "Writing VTP.... ");
    text.printContinued(canvas, dark, "-");
    text.printContinued(canvas, dark, "-");
    EXPECT_EQ(text.lines(), 2);
    const auto drawn = canvas.of(RecordingCanvas::Kind::Text);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].text, "-");
    EXPECT_EQ(drawn[3].text, "Writing VTP.... --");
    EXPECT_EQ(drawn[3].y1, drawn[1].y1);
    EXPECT_GT(drawn[1].y1, drawn[0].y1);
    EXPECT_EQ(drawn[3].colour, (Rgb{255, 255, 255}));

    for (int k = 2; k < PictureText::kLinesPerPicture; ++k)
        text.print(canvas, dark, "line");
    text.print(canvas, dark, "top again");
    text.printContinued(canvas, dark, "!");
    EXPECT_EQ(canvas.of(RecordingCanvas::Kind::Text).back().text, "top again!");
    EXPECT_EQ(canvas.of(RecordingCanvas::Kind::Text).back().y1, drawn[0].y1);
}

} // namespace
} // namespace varnock
