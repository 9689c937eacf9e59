/*
 * Lays out the SELECT FUNCTION heading over seven buttons, four per row, each emitting panelChosen
 * with its Panel value. For example, k = 5 (TERRAIN) lands in row 2, column 1. The window connects
 * the signal straight to the panel stack's page index, so the captions must stay in enum order.
 */
#include "generator/shell/ui/function_selector.h"

#include "generator/shell/ui/push_button.h"

#include <QGridLayout>
#include <QLabel>

namespace varnock {

FunctionSelector::FunctionSelector(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("SELECT FUNCTION", this), 0, 0, 1, 4);
    const char* captions[] = {"MAIN", "LINE TYPES", "LOD8 Squares", "Objects", "TOOLS", "TERRAIN", "EDITOR"};
    for (int k = Main; k <= Editor; ++k)
        grid->addWidget(pushButton(this, QString("Form1.") + captions[k], captions[k], "",
                                   [this, k] { emit panelChosen(k); }),
                        1 + k / 4, k % 4);
}

} // namespace varnock
