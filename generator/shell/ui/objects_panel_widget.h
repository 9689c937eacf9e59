#pragma once

#include "generator/objects/objects_panel.h"
#include "generator/shell/objects_commands.h"
#include "generator/shell/project_lists.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

#include <array>

class QLineEdit;
class QListWidget;

namespace varnock {

class Bindings;

// The Objects panel: the definition box, the palette of available definitions and the
// definitions assigned to the selected line, the object placed along lines with its culling
// and output options, and the buttons that write the object files and call Airport for Windows.
// The list buttons work on the panel's own state; what reaches beyond it is asked of the window.
class ObjectsPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    ObjectsPanelWidget(ObjectsPanel& panel, ProjectLists& lists, Bindings& bindings,
                       QWidget* parent = nullptr);

    ObjectsPanelState& panelState() { return state_; }
    const ObjectsPanelBoxes& boxes() const { return boxes_; }
    // The palette as the project's lists hold it (after a settings load), and the captions of the
    // label mode the settings give.
    void refresh();
    // A line double-clicked on the map: its object assignment fills the assigned list.
    void showAssignment(const std::string& assignment);

signals:
    void updatePolyRequested();
    void writeFilesRequested();
    void callAirportRequested();

private:
    void showLists();
    void showCaptions();
    // The palette's edits go into the project's lists, which the settings save.
    void paletteChanged();
    std::optional<int> selected(QListWidget* list) const;

    ObjectsPanel& panel_;
    ProjectLists& lists_;
    Bindings& bindings_;
    ObjectsPanelState state_;
    ObjectsPanelBoxes boxes_;
    QLineEdit* definition_ = nullptr;
    QListWidget* palette_ = nullptr;
    QListWidget* assigned_ = nullptr;
    std::array<QLineEdit*, 4> captioned_{}; // the object, group, size and parameters boxes
};

} // namespace varnock
