#pragma once

#include "generator/mapfiles/data_import.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

class QLineEdit;

namespace varnock {

class Bindings;

// The Tools panel: memory, the output bitmap and import boxes, and the colour scroll bars.
class ToolsPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    ToolsPanelWidget(ToolsPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

    // The mapping file of the vector imports; empty: the line types' defaults.
    void showMapping(const std::string& name);

signals:
    void gotoXYRequested();
    void importBrowseRequested();
    void importRequested(ImportMode mode);
    void mappingBrowseRequested();
    void mappingClearRequested();
    // DEBUG (0), "+" (1) and "--" (-1).
    void debugRequested(int step);
    void fillCheckRequested();
    void readTsTextRequested();
    void setMainRequested();
    // Colour bar k (0 to 4: R, G, B and the two grid greys) moved by the user; a settings load
    // moves them without this, and redraws once at its end.
    void colourBarChanged(int k);

private:
    QLineEdit* mapping_ = nullptr;
};

} // namespace varnock
