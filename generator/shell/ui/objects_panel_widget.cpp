#include "generator/shell/ui/objects_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

namespace varnock {

ObjectsPanelWidget::ObjectsPanelWidget(ObjectsPanel& o, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Objects", parent) {
    SettingsPanelBuilder b(content(), bindings, objectsSettings(), o);
    b.heading("Objects");
    b.text(o.object);
    b.text(o.perMile);
    b.text(o.group);
    b.text(o.distanceFromRoad);
    b.text(o.side);
    b.text(o.size);
    b.text(o.parameters);
    b.text(o.description);
    b.text(o.airportPath);
    b.check(o.cull);
    b.text(o.cullAmount);
    b.text(o.cullBitmapSize);
    b.check(o.densityBitmap);
    b.check(o.dynamicObjects);
    b.check(o.staticObjects);
    b.text(o.density);
    b.text(o.fileSplit);
    b.text(o.minimumRoadLength);
}

} // namespace varnock
