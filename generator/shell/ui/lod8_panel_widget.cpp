/*
 * Builds the LOD8 Squares panel. Each of the twenty squares gets a row holding a check box bound
 * to its squares flag and a read-only text box kept in boxes_. The caption and control name of
 * each row come from the settings table through the builder's label. showSquares later writes the
 * texts from read-in into those boxes, in the same order.
 */
#include "generator/shell/ui/lod8_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace varnock {

Lod8PanelWidget::Lod8PanelWidget(Lod8SquaresPanel& p, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Lod8", parent) {
    SettingsPanelBuilder b(content(), bindings, lod8Settings(), p);
    b.heading("LOD8 Squares");
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        auto* box = new QLineEdit(&content());
        // Object names count from 1, so element k = 0 is "Form4.square1".
        box->setObjectName(QString("Form4.square%1").arg(k + 1));
        box->setReadOnly(true);
        boxes_[k] = box;
        bool& square = p.squares[k];
        const SettingLabel& label = b.label(square);
        auto* row = new QWidget(&content());
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* check = new QCheckBox(row);
        check->setObjectName(b.name(label.control));
        bindings.check(check, square);
        layout->addWidget(check);
        layout->addWidget(box);
        b.add(latin1(label.caption), row);
    }
    // PROCESS ALL goes after the twenty rows.
    b.check(p.processAll);
}

void Lod8PanelWidget::showSquares(const std::array<std::string, 20>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k)
        boxes_[k]->setText(latin1(texts[k]));
}

} // namespace varnock
