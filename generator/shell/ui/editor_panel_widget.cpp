#include "generator/shell/ui/editor_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>

namespace varnock {

EditorPanelWidget::EditorPanelWidget(EditorPanel& e, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Editor", parent) {
    SettingsPanelBuilder b(content(), bindings, editorSettings(), e);
    b.heading("EDITOR");
    b.text(e.inputBitmap);
    b.text(e.outputBitmap);
    b.button("VIEW", "VIEW", "Switch between the map and the bitmap", [this] { emit viewToggleRequested(); });
    b.button("FRAME", "FRAME", "Fit the bitmap to the picture, or back", [this] { emit frameRequested(); });
    b.text(e.bitmapX);
    b.text(e.bitmapY);
    b.button("GOTOXY", "GOTO XY", "Show the bitmap around X, Y", [this] { emit gotoXYRequested(); });
    for (QCheckBox* box : {b.check(e.quickDraw), b.check(e.lwmOnly)})
        connect(box, &QCheckBox::toggled, this, [this, &bindings] {
            if (!bindings.refreshing())
                emit drawingOptionsChanged();
        });
    b.check(e.autoJump);
    b.text(e.delay);
    b.text(e.tool);
    b.text(e.topLeftPixel);
    b.text(e.bridgeTypeFrom);
    b.text(e.bridgeTypeTo);
    b.text(e.noVtpColour);
    b.text(e.timing1);
    b.text(e.timing2);
}

} // namespace varnock
