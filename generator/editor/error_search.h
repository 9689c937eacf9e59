#pragma once

#include "generator/editor/editor_state.h"
#include "generator/editor/error_rule.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"

#include <array>
#include <optional>

namespace varnock {

// An error the search reported.
struct FoundError {
    Pixel pixel;
    int colour = 0;
    ErrorKind kind = ErrorKind::IsolatedPoint;
};

// What the window shows besides the status line: whether the floating panel appears or goes.
enum class FloatingPanel { Unchanged, Show, Hide };

// The two guide strokes that point at the reported pixel, and the box of a run without errors,
// in picture units.
struct PictureStroke {
    int x1, y1, x2, y2;
};
inline constexpr PaletteEntry kGuideStrokeColour{153, 153, 0};
inline constexpr std::array<PictureStroke, 2> kGuideStrokes{
    {{8100, 2150, 8100, 2450}, {7600, 2650, 7900, 2650}}};
inline constexpr PaletteEntry kCompletionBoxColour{20, 200, 30};
inline constexpr PictureStroke kCompletionBox{4000, 200, 10000, 1000};
inline constexpr const char* kCompletionBoxText = "                  Search completed. No errors found.";

// What one search asks of the window.
struct SearchOutcome {
    bool ran = false; // editing was enabled, so the search looked
    std::optional<FoundError> error;
    std::optional<BitmapPlacement> view; // the reported pixel, or the view saved by SEARCH at the end
    FloatingPanel panel = FloatingPanel::Unchanged;
    bool guideStrokes = false;  // draw kGuideStrokes over the redrawn view
    bool completionBox = false; // draw kCompletionBox with kCompletionBoxText
};

// SEARCH: saves the view shown, starts a run at row 0 with editing enabled, and searches once.
SearchOutcome startErrorSearch(EditorState& editor, LineTypeTable& table, const BitmapPlacement& shownView,
                               Reporter& reporter);

// NEXT (and AUTO JUMP): one search from the start row on. Nothing unless editing is enabled. An
// error found is placed at (8100, 2675) with pixel size 100 and reported on the status line; the
// next search starts 5 rows above it, so a repair just above it is seen again. When none is left
// the run ends: editing off, the floating panel hidden, the saved view back, and the count.
SearchOutcome searchNextError(EditorState& editor, LineTypeTable& table, Reporter& reporter);

// SKIP: one search that resumes just after the reported error; the next search then starts on
// the row this one stopped at.
SearchOutcome skipError(EditorState& editor, LineTypeTable& table, Reporter& reporter);

// What EDIT and EXIT ask of the window besides the status line.
struct EditButtonOutcome {
    FloatingPanel panel = FloatingPanel::Unchanged;
    bool clearAutoJump = false;
};

// EDIT: editing enabled, AUTO JUMP cleared, the floating panel shown, " Edit mode.".
EditButtonOutcome editButton(EditorState& editor, Reporter& reporter);
// EXIT: editing disabled, the floating panel hidden, " Edit mode cancelled.".
EditButtonOutcome exitButton(EditorState& editor, Reporter& reporter);

// The batch form of the search: the whole bitmap at once, one diagnostics line per error with its
// position, colour index and message, then the run's completion line on the status line. Returns
// the number of errors.
int checkBitmap(const EditorBitmap& bitmap, LineTypeTable& table, Reporter& reporter);

} // namespace varnock
