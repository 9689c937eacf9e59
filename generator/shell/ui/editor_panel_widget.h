#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

namespace varnock {

class Bindings;

// The Editor panel: the editor's bitmaps, the bitmap view's buttons and the editor options.
class EditorPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    EditorPanelWidget(EditorPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

signals:
    void viewToggleRequested();
    void frameRequested();
    void gotoXYRequested();
    // QUICK DRAW or LWM ONLY changed by the user (not by a settings load).
    void drawingOptionsChanged();
};

} // namespace varnock
