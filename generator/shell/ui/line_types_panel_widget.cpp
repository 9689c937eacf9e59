/*
 * Builds the Line types panel around a shared LineTypePanel and parameter list. The catalogue list
 * is filled once from textureCatalogue. USE copies the selected line into the boxes, and each
 * cycling box steps its field on a click; both are followed by a Bindings refresh so the controls
 * show the changed fields. ADD and REMOVE change the parameter list directly and then rebuild its
 * widget. Double-click, UPDATE POLYGON, CLEAR and NEXT POLY only emit signals for the window.
 */
#include "generator/shell/ui/line_types_panel_widget.h"

#include "generator/linetypes/texture_catalogue.h"
#include "generator/shell/ui/clickable_box.h"
#include "generator/shell/ui/panel_builder.h"

#include <QListWidget>

namespace varnock {

LineTypesPanelWidget::LineTypesPanelWidget(LineTypePanel& panel, ParameterList& parameters,
                                           Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.LineTypes", parent), panel_(panel), parameters_(parameters), bindings_(bindings) {
    PanelBuilder b(content(), bindings, "Form3");
    b.heading("Line types");
    catalogue_ = new QListWidget(&content());
    catalogue_->setObjectName("Form3.List1");
    catalogue_->setToolTip("List of available line textures");
    for (std::string_view line : textureCatalogue())
        catalogue_->addItem(latin1(line));
    catalogue_->setMinimumHeight(180);
    b.add("", catalogue_);
    b.button("USE", "USE", "Put the selected texture into the type box", [this] {
        // With no current item, USE leaves the boxes as they are.
        if (QListWidgetItem* item = catalogue_->currentItem()) {
            useCatalogueLine(item->text().toLatin1().toStdString(), panel_.boxes);
            // useCatalogueLine writes the model fields, not the widgets, so the bound boxes only
            // show the new values after this refresh.
            bindings_.refresh();
        }
    });
    LineTypeBoxes& boxes = panel_.boxes;
    b.text({"Text18", "type"}, boxes.type);
    addCyclingBox(b, {"Text19", "water/land"}, boxes.waterLand, &toggleWaterLand);
    addCyclingBox(b, {"Text20", "lwm/vtp"}, boxes.target, &cycleTarget);
    b.text({"Text21", "width"}, boxes.width);
    b.text({"Text22", "height"}, boxes.height);
    b.text({"Text23", "bridge"}, boxes.bridge);
    b.text({"Text24", "layer"}, boxes.layer);
    b.text({"Text25", "smooth"}, boxes.smooth);
    b.text({"Text26", "random"}, boxes.random);
    b.text({"Text17", "comments"}, boxes.comments);
    b.button("ADD", "ADD", "Add the boxes as a line to the parameter list", [this] {
        addParameter(panel_, parameters_);
        refillParameterList();
    });
    b.button("REMOVE", "REMOVE", "Remove the selected parameter line", [this] {
        // Qt's currentRow is -1 when no row is current. The widget is rebuilt from parameters_
        // afterwards, so its rows keep the list's order.
        panel_.selectedParameter = parameterList_->currentRow();
        removeParameter(panel_, parameters_);
        refillParameterList();
    });
    parameterList_ = new QListWidget(&content());
    parameterList_->setObjectName("Form3.List2");
    parameterList_->setToolTip("Double-click a line to use it for the selected polygon or colour");
    parameterList_->setMinimumHeight(140);
    connect(parameterList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row is stored in the panel before the signal, because the window's handler reads it
        // from panel.selectedParameter.
        panel_.selectedParameter = parameterList_->row(item);
        emit useParameterRequested();
    });
    b.add("", parameterList_);
    b.button("UPDATEPOLYGON", "UPDATE POLYGON", "Write the boxes into the table for the selected polygon",
             [this] { emit updatePolygonRequested(); });
    b.button("CLEAR", "CLEAR", "Write parameters in boxes to selected polygon",
             [this] { emit clearRequested(); });
    b.button("NEXTPOLY", "NEXT POLY", "Select the next polygon", [this] { emit nextPolygonRequested(); });
}

// The water/land and lwm/vtp boxes are not typed into: a click moves them to their next value.
void LineTypesPanelWidget::addCyclingBox(PanelBuilder& b, const SettingLabel& label, std::string& field,
                                         void (*cycle)(LineTypeBoxes&)) {
    auto* box = new ClickableBox(&content());
    box->setObjectName(b.name(label.control));
    // Read-only so typing cannot change the field; only the click handler moves it through the
    // cycle.
    box->setReadOnly(true);
    bindings_.text(box, field);
    // The cycle function works on the whole boxes record, then the refresh shows the new value in
    // this box.
    connect(box, &ClickableBox::clicked, this, [this, cycle] {
        cycle(panel_.boxes);
        bindings_.refresh();
    });
    b.add(latin1(label.caption), box);
}

void LineTypesPanelWidget::refillParameterList() {
    // Cleared first so that a repeated refill does not add the lines twice.
    parameterList_->clear();
    for (const std::string& line : parameters_)
        parameterList_->addItem(latin1(line));
}

} // namespace varnock
