// The main window's side of the bitmap editor: the Editor panel's buttons, the floating panel,
// the mouse tools on the bitmap view and what the error search asks the view to show.
#include "generator/shell/ui/main_window.h"

#include "generator/display/bitmap_clicks.h"
#include "generator/editor/editor_buttons.h"
#include "generator/editor/editor_operations.h"
#include "generator/editor/error_search.h"
#include "generator/editor/mouse_tools.h"
#include "generator/editor/road_corridors.h"
#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"
#include "generator/shell/editor_commands.h"
#include "generator/shell/ui/editor_panel_widget.h"
#include "generator/shell/ui/floating_panel.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/window_reporter.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

// Passes everything on and keeps the last line printed on the picture: a search prints its
// finding and then the view is redrawn under it, so the window prints that line again on top.
class LastPrintKept : public Reporter {
public:
    explicit LastPrintKept(Reporter& to) : to_(to) {}
    void status(const std::string& text) override { to_.status(text); }
    void diagnostic(const std::string& line) override { to_.diagnostic(line); }
    void clearDiagnostics() override { to_.clearDiagnostics(); }
    void print(const std::string& text) override {
        to_.print(text);
        last = text;
    }
    void pumpEvents() override { to_.pumpEvents(); }

    std::string last;

private:
    Reporter& to_;
};

Rgb rgb(PaletteEntry p) {
    return {p.red, p.green, p.blue};
}

// DELAY in milliseconds: what the user typed, kept to a few seconds so a mistyped box cannot
// leave the window waiting for hours.
int delayMilliseconds(const std::string& box) {
    const double seconds = std::clamp(decimalOr0(box), 0.0, 10.0);
    return int(std::lround(seconds * 1000));
}

} // namespace

IndexedBitmap MainWindow::shownBitmap() const {
    const EditorBitmap& b = state_.editor.bitmap;
    if (b.loaded())
        return {b.width(), b.height(), b.data(), std::size_t(b.width()), &b.palette()};
    return gridBitmap_.view(state_.store.palette);
}

void MainWindow::wireEditor(EditorPanelWidget* panel) {
    editorPanel_ = panel;
    connect(panel, &EditorPanelWidget::actionRequested, this, &MainWindow::editorAction);
    connect(panel, &EditorPanelWidget::modeChosen, this, &MainWindow::chooseEditorMode);
    floating_ = new FloatingEditorPanel(this);
    connect(floating_, &FloatingEditorPanel::modeChosen, this, &MainWindow::chooseEditorMode);
    connect(floating_, &FloatingEditorPanel::nextRequested, this, [this] {
        LastPrintKept r(*reporter_);
        showSearch(searchNextError(state_.editor, state_.lineTypes, r), r.last);
    });
    connect(floating_, &FloatingEditorPanel::skipRequested, this, [this] {
        LastPrintKept r(*reporter_);
        showSearch(skipError(state_.editor, state_.lineTypes, r), r.last);
    });
}

void MainWindow::showEditorBitmap() {
    display_.mode = ViewMode::Bitmap;
    redrawBitmap();
}

void MainWindow::placeBitmapView(const BitmapPlacement& p) {
    ViewSettings& v = state_.settings.view;
    v.bitmapOffsetX = p.offsetX;
    v.bitmapOffsetY = p.offsetY;
    v.pixelSize = p.pixelSize;
}

void MainWindow::showFloatingPanel(FloatingPanel panel) {
    if (panel == FloatingPanel::Show) {
        floating_->show();
        floating_->raise();
    } else if (panel == FloatingPanel::Hide) {
        floating_->hide();
    }
}

void MainWindow::showSearch(const SearchOutcome& outcome, const std::string& lastPrint) {
    if (!outcome.ran)
        return;
    display_.mode = ViewMode::Bitmap;
    if (outcome.view)
        placeBitmapView(*outcome.view);
    redrawBitmap();
    if (outcome.guideStrokes)
        for (const PictureStroke& s : kGuideStrokes)
            canvas_.line(s.x1, s.y1, s.x2, s.y2, rgb(kGuideStrokeColour), 2);
    if (outcome.completionBox) {
        // The canvas draws outlines only: the box is filled row by row of picture pixels.
        const PictureStroke& b = kCompletionBox;
        for (double y = b.y1; y <= b.y2; y += RasterCanvas::kUnitsPerPixel)
            canvas_.line(b.x1, y, b.x2, y, rgb(kCompletionBoxColour), 1);
        canvas_.text(b.x1, b.y1 + 300, kCompletionBoxText, {0, 0, 0});
    } else if (!lastPrint.empty()) {
        reporter_->print(lastPrint);
    }
    showFloatingPanel(outcome.panel);
    picture_->update();
}

void MainWindow::chooseEditorMode(EditorMode mode) {
    EditorState& e = state_.editor;
    chooseMode(e, mode, state_.settings.editor.noVtpColour);
    showEditorMode();
    if (mode == EditorMode::NoVtp && display_.mode == ViewMode::Bitmap)
        redrawBitmap(); // entry 251 took the NO VTP colour
}

void MainWindow::showEditorMode() {
    state_.settings.editor.tool = modeText(state_.editor.mode);
    floating_->showMode(state_.settings.editor.tool);
    bindings_.refresh();
}

// Every button but LOAD works on a loaded bitmap and ends on the bitmap view, redrawn.
void MainWindow::editorAction(EditorAction action) {
    GeneratorState& s = state_;
    EditorState& e = s.editor;
    EditorPanel& panel = s.settings.editor;
    Reporter& r = *reporter_;
    if (action == EditorAction::Load) {
        busy([&] { loadEditorBitmapIntoView(); });
        return;
    }
    if (!e.bitmap.loaded()) {
        r.status(kNoEditorBitmapMessage);
        return;
    }
    switch (action) {
    case EditorAction::Load:
        break;
    case EditorAction::Save:
        busy([&] { saveBitmapOperation(e, editorBitmapFile(s.settings.main, panel.outputBitmap), r); });
        return;
    case EditorAction::Edit: {
        const EditButtonOutcome o = editButton(e, r);
        if (o.clearAutoJump)
            panel.autoJump = false;
        bindings_.refresh();
        showFloatingPanel(o.panel);
        return;
    }
    case EditorAction::Exit:
        showFloatingPanel(exitButton(e, r).panel);
        showEditorBitmap();
        return;
    case EditorAction::Search: {
        const ViewSettings& v = s.settings.view;
        LastPrintKept kept(r);
        const SearchOutcome o =
            startErrorSearch(e, s.lineTypes, {v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize}, kept);
        showSearch(o, kept.last);
        return;
    }
    case EditorAction::Repair:
        busy([&] {
            LastPrintKept kept(r);
            const RepairResult result =
                repairBitmap(e, s.lineTypes, repairSettings(s.settings), *s.clock, kept);
            if (result.view)
                placeBitmapView(*result.view);
            if (result.search) {
                showSearch(*result.search, kept.last);
                return;
            }
            showEditorBitmap();
            // The closing line (the time, or no LWM polygons) stays readable over the redrawn view.
            if (!kept.last.empty())
                r.print(kept.last);
        });
        return;
    case EditorAction::BridgeNext:
        if (const std::optional<ShownBridge> shown = nextBridge(e, s.settings.view.pixelSize, r)) {
            hideDiagnostics();
            placeBitmapView(shown->view);
            showEditorBitmap();
        }
        return;
    default:
        break;
    }
    busy([&] {
        switch (action) {
        case EditorAction::Undo:
            undoButton(e, r);
            break;
        case EditorAction::Unsolid:
            unsolidOperation(e, r);
            break;
        case EditorAction::BitmapEdges:
            bitmapEdgesOperation(e, s.lineTypes, panel.topLeftPixel == "water", panel.noVtpColour, r);
            break;
        case EditorAction::MakeRoads:
            makeRoadsOperation(e, leadingInteger(editorPanel_->boxes().roadWidth), r);
            break;
        case EditorAction::RoadEdges: {
            // The thickening pass paints a square of this radius round every edge pixel: a
            // mistyped width of thousands would keep the window busy for hours.
            const int thickness = leadingInteger(editorPanel_->boxes().edgeWidth);
            if (thickness > kMaxRoadHalfWidth) {
                r.status("  Edge width " + formatNumberTrimmed(thickness) + " is too wide - the largest is " +
                         formatNumberTrimmed(kMaxRoadHalfWidth) + ".");
                return;
            }
            roadEdgesOperation(e, thickness, r);
            break;
        }
        case EditorAction::AddNodes:
            addNodesOperation(e, s.workspace.junctions, r);
            break;
        case EditorAction::MakeBridges:
        case EditorAction::BridgeSearch:
            bridgesOperation(e, s.lineTypes, bridgeRange(panel),
                             action == EditorAction::MakeBridges ? BridgeScanMode::Make
                                                                 : BridgeScanMode::List,
                             *s.random, *s.clock, r);
            break;
        default:
            break;
        }
        showEditorBitmap();
    });
}

// LOAD: the IMAGE SIZE boxes take the file's size even when the size is refused, so the user
// sees what was wrong with it.
void MainWindow::loadEditorBitmapIntoView() {
    GeneratorState& s = state_;
    const LoadResult result =
        loadEditorBitmap(editorBitmapFile(s.settings.main, s.settings.editor.inputBitmap),
                         s.settings.editor.noVtpColour, s.editor.bitmap, s.lineTypes, *reporter_);
    if (result.width > 0) {
        s.settings.main.imageWidth = formatNumberTrimmed(result.width);
        s.settings.main.imageHeight = formatNumberTrimmed(result.height);
    }
    if (result.loaded()) {
        s.editor.firstPoint.reset();
        s.editor.bridges = {};
    }
    bindings_.refresh();
    showEditorBitmap();
}

// A press on the bitmap view while editing with a tool: the tool acts on the pixel under the
// mouse. After an edit the view is redrawn and, with AUTO JUMP, the next error is looked for
// once DELAY has passed. False when no tool took the press, so the view's own click runs.
bool MainWindow::editorPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    EditorState& e = state_.editor;
    if (display_.mode != ViewMode::Bitmap || !e.editing || !e.bitmap.loaded() || e.mode == EditorMode::None)
        return false;
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;
    const ViewSettings& v = state_.settings.view;
    const auto pixel = clickedPixel(display_.mouse, v.bitmapOffsetX, v.bitmapOffsetY, v.pixelSize,
                                    e.bitmap.width(), e.bitmap.height());
    if (!pixel)
        return false;
    ClickSettings settings;
    if (editorPanel_->boxes().setElevation)
        settings.setElevation = decimalOr0(editorPanel_->boxes().elevation);
    const EditorClick click{{pixel->x, pixel->y},
                            button == Qt::LeftButton ? MouseButton::Left : MouseButton::Right,
                            (modifiers & Qt::ShiftModifier) != 0};
    const ClickResult result = editorClick(e, state_.lineTypes, click, settings, *reporter_);
    if (!result.handled)
        return false;
    if (modeText(e.mode) != state_.settings.editor.tool)
        showEditorMode(); // BACKGROUND ends its mode
    if (result.edited) {
        redrawBitmap();
        if (state_.settings.editor.autoJump)
            QTimer::singleShot(delayMilliseconds(state_.settings.editor.delay), this, [this] {
                LastPrintKept r(*reporter_);
                showSearch(searchNextError(state_.editor, state_.lineTypes, r), r.last);
            });
    }
    return true;
}

} // namespace varnock
