/*
 * Checks the UndoBuffer capacity limit and what UNDO restores after an overflow.
 */
#include "generator/editor/undo_buffer.h"

#include "generator/editor/editor_test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(UndoBuffer, RefusesPastItsSizeAndUndoSaysSo) {
    EditorBitmap b = test::editorBitmapOf({"LLLL", "...."});
    UndoBuffer buffer;
    // This fills the buffer exactly, cycling over the four pixels of row 0, each recorded with
    // previous index 10.
    for (int k = 0; k < UndoBuffer::kCapacity; ++k)
        ASSERT_TRUE(buffer.record(k % 4, 0, 10));
    EXPECT_FALSE(buffer.record(0, 1, 10));
    EXPECT_EQ(buffer.count(), UndoBuffer::kCapacity);
    EXPECT_TRUE(buffer.overflowed());
    b.set(1, 0, 0);
    b.set(0, 1, 20);
    EXPECT_EQ(undo(buffer, b), "Too large for undo buffer.");
    EXPECT_EQ(b.at(1, 0), 10) << "what the buffer holds is restored";
    EXPECT_EQ(b.at(0, 1), 20) << "what it could not hold is not";

    buffer.clear();
    EXPECT_FALSE(buffer.overflowed());
    // After clear the overflow flag is gone, so UNDO with no entries reports nothing.
    EXPECT_EQ(undo(buffer, b), "");
}

} // namespace
} // namespace varnock
