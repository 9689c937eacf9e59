#pragma once

#include "generator/editor/editor_state.h"
#include "generator/model/reporter.h"

#include <string>

namespace varnock {

// The mode buttons (POINTS, LINES, POLY, SET COLOUR, PICK COLOUR, BACKGROUND, NO VTP). POINTS
// also enables editing; NO VTP also paints palette entry 251 in the NO VTP colour, in the file's
// palette too, so a saved bitmap keeps it.
void chooseMode(EditorState& editor, EditorMode mode, const std::string& noVtpColour);

// A click on the NO VTP colour box: "red", "green", "blue" in turn; anything else becomes "red".
std::string nextNoVtpColour(const std::string& box);

// A click on the PIXEL 0, 0 box: "land" and "water" in turn.
std::string togglePixelZero(const std::string& box);

// UNDO, with its status text going to the reporter when there is one.
void undoButton(EditorState& editor, Reporter& reporter);

} // namespace varnock
