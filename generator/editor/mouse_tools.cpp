/*
 * Carries out one mouse click on the editor bitmap according to the editor's mode. editorClick
 * builds a Tools object per click, which snaps the click once onto a neighbouring non-background
 * pixel and then dispatches on mode and button. Two-click tools keep their first pixel in the
 * editor state between calls, so a click's meaning depends on the one before. Section and
 * whole-line changes go through the line walks, and status text goes both to the reporter and into
 * the result.
 */
#include "generator/editor/mouse_tools.h"

#include "generator/editor/line_drawing.h"
#include "generator/editor/line_walks.h"
#include "generator/editor/new_colour_index.h"
#include "generator/linetypes/line_type.h"
#include "generator/model/number_format.h"

namespace varnock {

Pixel snappedPixel(const EditorBitmap& bitmap, Pixel pixel) {
    if (bitmap.at(pixel.x, pixel.y) != 0)
        return pixel;
    Pixel p = pixel;
    // p moves whenever a match is found, so later directions are tried from the new pixel: a click
    // at (7,2) under a row of road steps N to (7,1), E to (8,1) and W back to (7,1), where it
    // stays.
    for (int d = 0; d < 8; ++d) {
        const Pixel q = p.step(d);
        if (bitmap.inside(q.x, q.y) && bitmap.at(q.x, q.y) > 0)
            p = q;
    }
    return p;
}

namespace {

// The comments of an index's record: what the user calls the line.
std::string description(const LineTypeTable& table, int index) {
    return splitRecord(table.records[static_cast<std::size_t>(index)]).comments;
}

// Everything a tool needs for one click.
class Tools {
public:
    Tools(EditorState& editor, LineTypeTable& table, const EditorClick& click, const ClickSettings& settings,
          Reporter& reporter)
        : editor_(editor), b_(editor.bitmap), table_(table), targets_(table), click_(click),
          settings_(settings), reporter_(reporter), snapped_(snappedPixel(editor.bitmap, click.pixel)) {}

    ClickResult run() {
        const bool left = click_.button == MouseButton::Left;
        // Right clicks in NO VTP, SET COLOUR, PICK COLOUR and BACKGROUND, and every click with
        // mode None, give an empty result, leaving the click unhandled for the view.
        switch (editor_.mode) {
        case EditorMode::Points:
            return left ? paintPoint() : erasePoint();
        case EditorMode::Lines:
            return left ? lineLeft() : pickOrWalk(0, "Line deleted.");
        case EditorMode::NoVtp:
            return left ? pickOrWalk(kNoVtpIndex, "Line converted to no VTP (no shoreline).") : ClickResult{};
        case EditorMode::Polygon:
            return left ? recolourAsNew() : deleteWholeLine();
        case EditorMode::SetColour:
            return left ? recolourToCurrent() : ClickResult{};
        case EditorMode::PickColour:
            return left ? pickColour() : ClickResult{};
        case EditorMode::Background:
            return left ? clearBackground() : ClickResult{};
        case EditorMode::None:
            break;
        }
        return {};
    }

private:
    int indexAt(Pixel p) const { return b_.at(p.x, p.y); }
    bool onLine(Pixel p) const { return b_.onLine(indexAt(p)); }
    LineWalk walk() { return {b_, editor_.undo, targets_, editor_.walkDirection}; }

    ClickResult said(std::string text, bool edited) {
        reporter_.status(text);
        return {true, edited, std::move(text)};
    }
    ClickResult edited() { return {true, true, {}}; }
    // The leading space tells background (index 0) apart from a pixel whose index is not a line
    // index.
    ClickResult notOnLine(Pixel p) { return said(indexAt(p) == 0 ? " Not on line." : "Not on line.", false); }

    ClickResult paintPoint() {
        b_.set(click_.pixel.x, click_.pixel.y, editor_.workingColour);
        return edited();
    }

    ClickResult erasePoint() {
        b_.set(snapped_.x, snapped_.y, 0);
        return edited();
    }

    ClickResult lineLeft() {
        if (!editor_.firstPoint) {
            if (!onLine(snapped_))
                return said("Not on line.", false);
            editor_.firstPoint = snapped_;
            editor_.currentColour = indexAt(snapped_);
            return said(" First point picked - colour index " + formatNumber(editor_.currentColour), false);
        }
        // The line runs to the raw clicked pixel, not the snapped one, in the first point's
        // colour; drawEditorLine clears the undo buffer, so only the latest line can be undone.
        drawEditorLine(b_, editor_.undo, *editor_.firstPoint, click_.pixel, editor_.currentColour);
        if (click_.shift)
            editor_.firstPoint = snapped_;
        else
            editor_.firstPoint.reset();
        return said("Line added.", true);
    }

    // "lines" right and "no vtp" left: the first click picks a line pixel, the second changes the
    // section between the two (or the one pixel, clicked twice) to `newIndex`.
    ClickResult pickOrWalk(int newIndex, const char* done) {
        const int index = indexAt(snapped_);
        if (!b_.onLine(index))
            return notOnLine(snapped_);
        if (!editor_.firstPoint) {
            editor_.firstPoint = snapped_;
            return said("First point picked.", false);
        }
        const Pixel first = *editor_.firstPoint;
        editor_.firstPoint.reset();
        // Two clicks on one pixel change only it, recorded alone for UNDO, because a walk whose b
        // equals a would run on along the line instead of stopping.
        if (first == snapped_) {
            editor_.undo.clear();
            editor_.undo.recordPixel(b_, first.x, first.y);
            b_.set(first.x, first.y, newIndex);
        } else {
            walkLine(walk(), first, snapped_, newIndex);
        }
        return said(done, true);
    }

    // The whole line or polygon through the clicked pixel, to `newIndex`.
    void recolourWholeLine(int newIndex) {
        walkLine(walk(), precedingPixel(b_, snapped_), std::nullopt, newIndex);
    }

    ClickResult recolourAsNew() {
        if (!onLine(snapped_))
            return notOnLine(snapped_);
        // The new index's record is written into the table before the walk, so the status can
        // quote its comments; it copies the clicked index's record, with the height replaced when
        // SET ELEVATION is on.
        const auto n = newColourIndex(table_, indexAt(snapped_), settings_.setElevation);
        if (!n)
            return said(kAllIndexesUsedMessage, false);
        recolourWholeLine(*n);
        return said("Polygon colour changed to " + formatNumber(*n) + ":   " + description(table_, *n), true);
    }

    ClickResult deleteWholeLine() {
        if (!onLine(snapped_))
            return notOnLine(snapped_);
        recolourWholeLine(0);
        return said("Polygon deleted.", true);
    }

    ClickResult recolourToCurrent() {
        if (!onLine(snapped_))
            return notOnLine(snapped_);
        if (indexAt(snapped_) == editor_.currentColour)
            return said(" Line already has new colour.", false);
        recolourWholeLine(editor_.currentColour);
        return said("Polygon colour changed to " + formatNumber(editor_.currentColour) + ":    " +
                        description(table_, editor_.currentColour),
                    true);
    }

    ClickResult pickColour() {
        const int index = indexAt(snapped_);
        // Both are set: workingColour is what POINTS paints and currentColour is what SET COLOUR
        // applies.
        editor_.workingColour = index;
        editor_.currentColour = index;
        if (index == 0)
            return said(" Colour zero:  background.", false);
        return said(" Colour " + formatNumber(index) + " picked:   " + description(table_, index), false);
    }

    ClickResult clearBackground() {
        // Takes the raw clicked pixel's index and clears it to 0 everywhere through the row
        // pointers; nothing is recorded for UNDO, and the mode drops to None so the tool acts
        // once.
        const int index = indexAt(click_.pixel);
        reporter_.print("Converting background....");
        for (int y = 0; y < b_.height(); ++y) {
            // A progress line every 500 rows, starting at row 0.
            if (y % 500 == 0)
                reporter_.print("            Checking line " + formatNumber(y));
            std::uint8_t* row = b_.row(y);
            for (int x = 0; x < b_.width(); ++x) {
                if (row[x] == index)
                    row[x] = 0;
            }
        }
        editor_.mode = EditorMode::None;
        return said(" Colour " + formatNumber(index) + " picked.", true);
    }

    EditorState& editor_;
    EditorBitmap& b_;
    LineTypeTable& table_;
    // Built anew for each click, so its cache of line targets lasts only that click.
    IndexTargets targets_;
    const EditorClick& click_;
    const ClickSettings& settings_;
    Reporter& reporter_;
    Pixel snapped_;
};

} // namespace

ClickResult editorClick(EditorState& editor, LineTypeTable& table, const EditorClick& click,
                        const ClickSettings& settings, Reporter& reporter) {
    // Outside editing, or with no bitmap loaded, the click is left unhandled for the view.
    if (!editor.editing || !editor.bitmap.loaded())
        return {};
    return Tools(editor, table, click, settings, reporter).run();
}

} // namespace varnock
