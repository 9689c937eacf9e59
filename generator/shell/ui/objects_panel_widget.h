#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

namespace varnock {

class Bindings;

// The Objects panel: the object placed along lines and its culling and output options.
class ObjectsPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    ObjectsPanelWidget(ObjectsPanel& panel, Bindings& bindings, QWidget* parent = nullptr);
};

} // namespace varnock
