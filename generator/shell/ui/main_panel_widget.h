#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

namespace varnock {

class Bindings;

// The Main panel: the project's folders, names, bitmap frame and read-in options, and the
// buttons that read data and load or save the settings.
class MainPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    MainPanelWidget(MainPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

signals:
    void browseRequested();
    void elevationPanelRequested();
    void readDataRequested();
    void loadRequested();
    void saveRequested();
    void infoRequested();
    void mapSaveRequested();
    // LOAD (false) or QUICK LOAD (true) of the MAPS group.
    void mapLoadRequested(bool quick);
    // SMALL or REDUCED changed by the user (not by a settings load).
    void quickDrawChanged();
};

} // namespace varnock
