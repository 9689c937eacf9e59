#pragma once

#include "generator/linetypes/line_type_panel.h"
#include "generator/shell/ui/scrolled_panel.h"

class QListWidget;

namespace varnock {

class Bindings;
class PanelBuilder;
struct SettingLabel;

// The Line types panel: the texture catalogue, the ten boxes of a record and the parameter list
// of ready-made records. It edits the boxes and the list itself; what goes into the line-type
// table or moves the selection it asks for.
class LineTypesPanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    LineTypesPanelWidget(LineTypePanel& panel, ParameterList& parameters, Bindings& bindings,
                         QWidget* parent = nullptr);

    // Shows the parameter list again after something else changed it (a settings load).
    void refillParameterList();

signals:
    // A parameter line was double-clicked: panel.selectedParameter says which.
    void useParameterRequested();
    void updatePolygonRequested();
    void clearRequested();
    void nextPolygonRequested();

private:
    void addCyclingBox(PanelBuilder& b, const SettingLabel& label, std::string& field,
                       void (*cycle)(LineTypeBoxes&));

    LineTypePanel& panel_;
    ParameterList& parameters_;
    Bindings& bindings_;
    QListWidget* catalogue_ = nullptr;
    QListWidget* parameterList_ = nullptr;
};

} // namespace varnock
