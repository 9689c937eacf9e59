/*
 * Runs the interactive error search and the batch check. Both go through scanErrors, which walks
 * the bitmap row by row from a start position and hands each error to a callback that decides
 * whether to go on. The interactive search keeps its position and count in editor.search between
 * presses: startErrorSearch resets them and enables editing, searchNextError and skipError resume
 * from them, and a search that finds nothing ends the run by disabling editing. checkBitmap scans
 * the whole bitmap at once and lists every error.
 */
#include "generator/editor/error_search.h"

#include "generator/model/number_format.h"

#include <algorithm>

namespace varnock {

namespace {

// Visits the errors in row order from (fromColumn, fromRow) on, until `take` returns false.
template <typename Take>
void scanErrors(const EditorBitmap& b, ErrorRule& rule, int fromRow, int fromColumn, Reporter& reporter,
                Take take) {
    // A start row set 5 rows above an error near the top can be negative, and is clamped to 0
    // here.
    for (int y = std::max(0, fromRow); y < b.height(); ++y) {
        // A progress line goes out on every row that is a multiple of 500, row 0 included.
        if (y % 500 == 0)
            reporter.print("            Checking line " + formatNumber(y));
        const std::uint8_t* row = b.row(y);
        // The start column applies only on the start row itself; when the start row was negative,
        // no row equals it, so the column is dropped and every row starts at 0.
        for (int x = y == fromRow ? std::max(0, fromColumn) : 0; x < b.width(); ++x) {
            // The cached index test runs first, so pixels of unexamined indices never pay for a
            // neighbour count.
            if (!rule.examined(row[x]))
                continue;
            if (const auto kind = rule.errorAt(x, y)) {
                // A false from the callback ends the whole scan, not just this row.
                if (!take(FoundError{{x, y}, row[x], *kind}))
                    return;
            }
        }
    }
}

std::string positionText(Pixel p) {
    return formatNumber(p.x) + ", " + formatNumber(p.y);
}

std::string colourText(const FoundError& e) {
    return "       Bitmap X, Y: " + positionText(e.pixel) + "   Colour index: " + formatNumber(e.colour);
}

std::string completedText(int errors) {
    return "   Search for errors completed - " + formatNumber(errors) + " errors found.";
}

inline constexpr const char* kNoErrorsStatus = "   Edit run completed. No errors found.";

SearchOutcome searchFrom(EditorState& editor, LineTypeTable& table, Reporter& reporter) {
    SearchOutcome outcome;
    // With editing off, ran stays false and nothing else changes, so NEXT after a finished run
    // does nothing.
    if (!editor.editing)
        return outcome;
    outcome.ran = true;
    reporter.print("         Searching for next error....");
    ErrorSearchState& s = editor.search;
    // A pending SKIP starts one column right of the last reported error, and only for this one
    // search.
    const int fromColumn = s.skipPending ? s.lastErrorColumn + 1 : 0;
    s.skipPending = false;
    // The rule's index cache lives only for this search, so changes to the line-type table are
    // seen on the next one.
    ErrorRule rule(editor.bitmap, table);
    // The callback keeps the first error found and stops, so each press reports at most one error.
    scanErrors(editor.bitmap, rule, s.startRow, fromColumn, reporter, [&](const FoundError& e) {
        outcome.error = e;
        return false;
    });

    if (const auto& e = outcome.error) {
        s.lastErrorColumn = e->pixel.x;
        s.lastErrorRow = e->pixel.y;
        ++s.errorCount;
        // The view is placed on the reported pixel at pixel size 100; for (8, 1) that gives {7300,
        // 2575, 100}, that is 8100 - 8 * 100 and 2675 - 1 * 100.
        outcome.view = placementOn(e->pixel.x, e->pixel.y, 100);
        outcome.guideStrokes = true;
        outcome.panel = FloatingPanel::Show;
        reporter.status(" Bitmap X, Y: " + positionText(e->pixel) + errorMessage(e->kind));
        reporter.print(colourText(*e));
        // Example: an error on row 1 sets the start row to -4.
        s.startRow = e->pixel.y - 5;
        return outcome;
    }

    // Nothing left: the run ends and the view saved by SEARCH comes back.
    editor.editing = false;
    outcome.panel = FloatingPanel::Hide;
    outcome.view = s.viewBeforeSearch;
    // A run that reported errors puts its count on the status line, in the diagnostics and in the
    // printed log; a run with none only asks for the completion box.
    if (s.errorCount > 0) {
        const std::string text = completedText(s.errorCount);
        reporter.status(text);
        reporter.diagnostic(text);
        reporter.print(text);
    } else {
        outcome.completionBox = true;
        reporter.status(kNoErrorsStatus);
    }
    return outcome;
}

} // namespace

SearchOutcome startErrorSearch(EditorState& editor, LineTypeTable& table, const BitmapPlacement& shownView,
                               Reporter& reporter) {
    ErrorSearchState& s = editor.search;
    // SEARCH starts a fresh run: the saved view, row 0, no pending skip and a zero count.
    s.viewBeforeSearch = shownView;
    s.startRow = 0;
    s.skipPending = false;
    s.errorCount = 0;
    editor.editing = true;
    return searchFrom(editor, table, reporter);
}

SearchOutcome searchNextError(EditorState& editor, LineTypeTable& table, Reporter& reporter) {
    return searchFrom(editor, table, reporter);
}

SearchOutcome skipError(EditorState& editor, LineTypeTable& table, Reporter& reporter) {
    ErrorSearchState& s = editor.search;
    s.skipPending = true;
    // SKIP starts again on the reported error's row, and the pending skip moves it past that
    // error's column.
    s.startRow = s.lastErrorRow;
    SearchOutcome outcome = searchFrom(editor, table, reporter);
    if (outcome.ran)
        s.startRow = outcome.error ? outcome.error->pixel.y : editor.bitmap.height();
    return outcome;
}

EditButtonOutcome editButton(EditorState& editor, Reporter& reporter) {
    editor.editing = true;
    reporter.status(" Edit mode.");
    // EDIT shows the floating panel and asks the window to clear AUTO JUMP.
    return {FloatingPanel::Show, true};
}

EditButtonOutcome exitButton(EditorState& editor, Reporter& reporter) {
    editor.editing = false;
    reporter.status(" Edit mode cancelled.");
    return {FloatingPanel::Hide, false};
}

int checkBitmap(const EditorBitmap& bitmap, LineTypeTable& table, Reporter& reporter) {
    ErrorRule rule(bitmap, table);
    int errors = 0;
    // The callback always returns true, so every error in the bitmap is listed in row order.
    scanErrors(bitmap, rule, 0, 0, reporter, [&](const FoundError& e) {
        ++errors;
        reporter.diagnostic(" Bitmap X, Y: " + positionText(e.pixel) +
                            "   Colour index: " + formatNumber(e.colour) + errorMessage(e.kind));
        return true;
    });
    // Unlike the interactive run, the completion line goes only to the status line, not to the
    // diagnostics.
    reporter.status(errors > 0 ? completedText(errors) : kNoErrorsStatus);
    return errors;
}

} // namespace varnock
