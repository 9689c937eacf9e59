/*
 * Builds a small tool window that stays above its parent and whose buttons only emit signals. The
 * four mode buttons emit modeChosen with their EditorMode, and NEXT and SKIP emit their own
 * requests. A read-only box along the bottom shows whatever mode text the owner passes to
 * showMode.
 */
#include "generator/shell/ui/floating_panel.h"

#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/push_button.h"

#include <QGridLayout>
#include <QLineEdit>

namespace varnock {

FloatingEditorPanel::FloatingEditorPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("floating");
    setWindowTitle("Edit");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    const struct {
        const char* name;
        const char* caption;
        EditorMode mode;
    } tools[] = {{"POINTS", "POINTS", EditorMode::Points},
                 {"LINES", "LINES", EditorMode::Lines},
                 {"GETCLR", "GET CLR", EditorMode::PickColour},
                 {"POLY", "POLY", EditorMode::Polygon}};
    int k = 0;
    for (const auto& t : tools) {
        // Copied out of the local table so that the lambda captures the mode by value, because the
        // table ends with the constructor.
        const EditorMode mode = t.mode;
        // Two buttons per row: k = 0..3 gives cells (0,0), (0,1), (1,0) and (1,1). That leaves row
        // 2 for NEXT and SKIP and row 3 for the mode box across both columns.
        grid->addWidget(pushButton(this, QString("floating.") + t.name, t.caption, "",
                                   [this, mode] { emit modeChosen(mode); }),
                        k / 2, k % 2);
        ++k;
    }
    grid->addWidget(
        pushButton(this, "floating.NEXT", "NEXT", "Show the next error", [this] { emit nextRequested(); }), 2,
        0);
    grid->addWidget(pushButton(this, "floating.SKIP", "SKIP", "Leave this error and show the next",
                               [this] { emit skipRequested(); }),
                    2, 1);
    mode_ = new QLineEdit(this);
    mode_->setObjectName("floating.MODE");
    mode_->setReadOnly(true);
    grid->addWidget(mode_, 3, 0, 1, 2);
}

void FloatingEditorPanel::showMode(const std::string& mode) {
    // An empty mode clears the box instead of showing only the padding.
    mode_->setText(mode.empty() ? QString() : "   " + latin1(mode));
}

} // namespace varnock
