/*
 * Builds the Editor panel's controls top to bottom through one SettingsPanelBuilder. The builder
 * binds each settings field of the EditorPanel and adds every control to content(). The buttons
 * run no editor code here: they emit actionRequested, modeChosen or the view signals for the
 * window to act on. The boxes the settings file does not keep are bound to boxes_ through
 * explicitly labelled PanelBuilder calls. Both panel_ and the field references inside the Bindings
 * point at the EditorPanel given, so it must outlive the widget.
 */
#include "generator/shell/ui/editor_panel_widget.h"

#include "generator/editor/editor_buttons.h"
#include "generator/shell/ui/clickable_box.h"
#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>
#include <QLineEdit>

namespace varnock {

EditorPanelWidget::EditorPanelWidget(EditorPanel& e, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Editor", parent), panel_(e), bindings_(bindings) {
    SettingsPanelBuilder b(content(), bindings, editorSettings(), e);
    // Each call returns a fresh closure that holds its own action by value, so every button emits
    // the action it was built with.
    auto action = [this](EditorAction a) { return [this, a] { emit actionRequested(a); }; };
    // The builder b is captured by reference, so this helper may be used only while the
    // constructor runs.
    auto mode = [this, &b](const QString& control, const QString& caption, EditorMode m) {
        b.button(control, caption, "", [this, m] { emit modeChosen(m); });
    };

    b.heading("EDITOR");
    b.text(e.inputBitmap);
    b.button("LOAD", "LOAD", "Load the input bitmap into the editor", action(EditorAction::Load));
    b.text(e.outputBitmap);
    b.button("SAVE", "SAVE", "Save the editor bitmap as the output bitmap", action(EditorAction::Save));
    b.button("VIEW", "VIEW", "Switch between the map and the bitmap", [this] { emit viewToggleRequested(); });
    b.button("FRAME", "FRAME", "Fit the bitmap to the picture, or back", [this] { emit frameRequested(); });
    b.text(e.bitmapX);
    b.text(e.bitmapY);
    b.button("GOTOXY", "GOTO XY", "Show the bitmap around X, Y", [this] { emit gotoXYRequested(); });
    for (QCheckBox* box : {b.check(e.quickDraw), b.check(e.lwmOnly)})
        connect(box, &QCheckBox::toggled, this, [this, &bindings] {
            // During a settings load refresh() toggles these boxes too, so only a user's toggle
            // asks the window to redraw.
            if (!bindings.refreshing())
                emit drawingOptionsChanged();
        });

    b.heading("ERRORS");
    b.button("EDIT", "EDIT", "Edit with the mouse tools", action(EditorAction::Edit));
    b.button("EXIT", "EXIT", "Stop editing", action(EditorAction::Exit));
    b.button("SEARCH", "SEARCH", "Search the bitmap for errors from the top", action(EditorAction::Search));
    b.check(e.autoJump);
    b.text(e.delay);
    b.button("REPAIR", "REPAIR BITMAP", "Repair what can be repaired without a hand",
             action(EditorAction::Repair));
    b.button("EDGES", "BITMAP EDGES", "Close the water polygons the border cuts off",
             action(EditorAction::BitmapEdges));
    // The field steps through togglePixelZero's values with each click, never by typing.
    addCyclingBox(b, b.label(e.topLeftPixel), e.topLeftPixel, &togglePixelZero);

    b.heading("TOOLS");
    mode("POINTS", "POINTS", EditorMode::Points);
    mode("LINES", "LINES", EditorMode::Lines);
    mode("POLY", "POLY", EditorMode::Polygon);
    mode("SETCOLOUR", "SET COLOUR", EditorMode::SetColour);
    mode("PICKCOLOUR", "PICK COLOUR", EditorMode::PickColour);
    mode("BACKGROUND", "BACKGROUND", EditorMode::Background);
    mode("NOVTP", "NO VTP", EditorMode::NoVtp);
    addCyclingBox(b, b.label(e.noVtpColour), e.noVtpColour, &nextNoVtpColour);
    // The box is only ever written through its field, never typed into.
    b.text(e.tool)->setReadOnly(true);
    // This qualified base call takes a label written here, because boxes_ has no entry in the
    // editor settings table.
    b.PanelBuilder::check({"SETELEV", "SET ELEVATION", "New colours made by POLY get this height"},
                          boxes_.setElevation);
    b.PanelBuilder::text({"ELEVATION", "elevation"}, boxes_.elevation);
    b.button("UNDO", "UNDO", "Restore the pixels of the last operation", action(EditorAction::Undo));
    b.button("UNSOLID", "UNSOLID", "Turn filled polygons into outlines", action(EditorAction::Unsolid));

    b.heading("ROADS");
    b.PanelBuilder::text({"WIDTH1", "WIDTH", "Corridor half-width of MAKE ROADS (at most 35)"},
                         boxes_.roadWidth);
    b.button("MAKEROADS", "MAKE ROADS", "Widen every line into a corridor", action(EditorAction::MakeRoads));
    b.PanelBuilder::text({"WIDTH2", "WIDTH", "Edge thickness of ROAD EDGES"}, boxes_.edgeWidth);
    b.button("ROADEDGES", "ROAD EDGES", "Outline the corridors", action(EditorAction::RoadEdges));
    b.button("ADDNODES", "ADD NODES", "Node points where the last read-in found junctions",
             action(EditorAction::AddNodes));

    b.heading("BRIDGES");
    b.text(e.bridgeTypeFrom);
    b.text(e.bridgeTypeTo);
    b.button("MAKEBRIDGES", "MAKE BRIDGES", "Bridges where lines cross water",
             action(EditorAction::MakeBridges));
    b.button("BRIDGESEARCH", "SEARCH", "List where lines cross water", action(EditorAction::BridgeSearch));
    b.button("BRIDGENEXT", "NEXT", "Show the next crossing listed", action(EditorAction::BridgeNext));

    b.text(e.timing1);
    b.text(e.timing2);
}

// The PIXEL 0, 0 and NO VTP colour boxes are not typed into: a click moves them on.
void EditorPanelWidget::addCyclingBox(PanelBuilder& b, const SettingLabel& label, std::string& field,
                                      std::string (*next)(const std::string&)) {
    // Parented to content(), the box is owned and deleted by Qt with the panel.
    auto* box = new ClickableBox(&content());
    box->setObjectName(b.name(label.control));
    box->setReadOnly(true);
    bindings_.text(box, field);
    connect(box, &ClickableBox::clicked, this, [this, next, &field] {
        // next() maps the current word to the following one. refresh() then shows it in this box
        // and in any other control bound to the same field, with refreshing() true meanwhile.
        field = next(field);
        bindings_.refresh();
    });
    b.add(latin1(label.caption), box);
}

} // namespace varnock
