#pragma once

#include "generator/editor/editor_state.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/settings_table.h"
#include "generator/shell/ui/scrolled_panel.h"

#include <string>

namespace varnock {

class Bindings;
class PanelBuilder;

// The Editor panel's boxes that the settings file does not keep: they start at their defaults
// in every session.
struct EditorPanelBoxes {
    bool setElevation = false; // SET ELEVATION: "polygon" copies get this height
    std::string elevation;
    std::string roadWidth = "30"; // MAKE ROADS' corridor half-width
    std::string edgeWidth = "3";  // ROAD EDGES' edge thickness
};

// The buttons of the Editor panel that run an editor operation.
enum class EditorAction {
    Load,
    Save,
    Edit,
    Exit,
    Search,
    Undo,
    Unsolid,
    BitmapEdges,
    Repair,
    MakeRoads,
    RoadEdges,
    AddNodes,
    MakeBridges,
    BridgeSearch,
    BridgeNext,
};

// The Editor panel: the editor's bitmaps, the bitmap view's buttons, the mouse tools, the error
// search and repair, roads, nodes and bridges. It edits the settings it is given and asks the
// window for everything else.
class EditorPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    EditorPanelWidget(EditorPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

    EditorPanelBoxes& boxes() { return boxes_; }

signals:
    void viewToggleRequested();
    void frameRequested();
    void gotoXYRequested();
    // QUICK DRAW or LWM ONLY changed by the user (not by a settings load).
    void drawingOptionsChanged();
    void actionRequested(EditorAction action);
    void modeChosen(EditorMode mode);

private:
    void addCyclingBox(PanelBuilder& b, const SettingLabel& label, std::string& field,
                       std::string (*next)(const std::string&));

    EditorPanel& panel_;
    Bindings& bindings_;
    EditorPanelBoxes boxes_;
};

} // namespace varnock
