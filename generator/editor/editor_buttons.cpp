/*
 * Handles the Editor panel's mode buttons, the two colour boxes that cycle on each click, and
 * UNDO. None of these keeps any state of its own: each reads or changes the EditorState or returns
 * the box's next text.
 */
#include "generator/editor/editor_buttons.h"

#include "generator/editor/bitmap_file.h"

namespace varnock {

void chooseMode(EditorState& editor, EditorMode mode, const std::string& noVtpColour) {
    editor.mode = mode;
    if (mode == EditorMode::Points)
        editor.editing = true;
    if (mode == EditorMode::NoVtp)
        editor.bitmap.setSavedPaletteEntry(kNoVtpIndex, noVtpColourEntry(noVtpColour));
}

std::string nextNoVtpColour(const std::string& box) {
    if (box == "red")
        return "green";
    if (box == "green")
        return "blue";
    return "red";
}

std::string togglePixelZero(const std::string& box) {
    return box == "water" ? "land" : "water";
}

void undoButton(EditorState& editor, Reporter& reporter) {
    const std::string text = undo(editor.undo, editor.bitmap);
    // An empty text from undo leaves the status line as it was.
    if (!text.empty())
        reporter.status(text);
}

} // namespace varnock
