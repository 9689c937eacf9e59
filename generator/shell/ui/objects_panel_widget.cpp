/*
 * Builds the Objects panel and keeps its two lists in step with an ObjectsPanelState owned by the
 * widget. Typing, double-clicks and the list buttons change that state through the objects
 * commands, and showLists then redraws both lists from it. Palette edits are also copied into the
 * project's lists by paletteChanged. The side and label clicks copy the panel setting into the
 * state, run the command on the state, and copy the result back. refresh reloads the palette from
 * the project lists and forgets the entry being edited; the constructor calls it last, once every
 * widget exists.
 */
#include "generator/shell/ui/objects_panel_widget.h"

#include "generator/shell/ui/clickable_box.h"
#include "generator/shell/ui/panel_builder.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace varnock {

namespace {

// Latin-1 gives one byte per character, the reverse of latin1 used for display, so a shown
// definition goes back to the same bytes. Characters outside Latin-1 are not kept as typed.
std::string bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

ObjectsPanelWidget::ObjectsPanelWidget(ObjectsPanel& o, ProjectLists& lists, Bindings& bindings,
                                       QWidget* parent)
    : ScrolledPanel("panel.Objects", parent), panel_(o), lists_(lists), bindings_(bindings) {
    SettingsPanelBuilder b(content(), bindings, objectsSettings(), o);
    b.heading("Objects");
    definition_ = new QLineEdit(&content());
    definition_->setObjectName("Form5.SPEC");
    definition_->setToolTip("One object definition, for the lists");
    // textEdited fires only on typing, not on setText. Filling the box after a double-click
    // therefore does not write back into the state, which already holds that definition.
    connect(definition_, &QLineEdit::textEdited, this,
            [this](const QString& t) { state_.definition = bytes(t); });
    b.add("", definition_);
    b.button("OK", "OK", "Write the definition back over the entry it came from", [this] {
        // The source is checked before the write-back, so the check sees the entry the definition
        // came from. Only a palette source needs the project's lists updated.
        const bool fromPalette = state_.editSource && state_.editSource->list == ObjectList::Palette;
        writeBackDefinition(state_);
        if (fromPalette)
            paletteChanged();
        showLists();
    });

    palette_ = new QListWidget(&content());
    palette_->setObjectName("Form5.List1");
    palette_->setToolTip("List of available objects");
    palette_->setMinimumHeight(120);
    b.add("", palette_);
    assigned_ = new QListWidget(&content());
    assigned_->setObjectName("Form5.List2");
    assigned_->setToolTip("List of objects assigned to selected line");
    assigned_->setMinimumHeight(100);
    // Both lists share one handler: a double-click picks that row of that list into the state, and
    // the definition box then shows the picked definition.
    for (auto [list, which] :
         {std::pair{palette_, ObjectList::Palette}, std::pair{assigned_, ObjectList::Assigned}})
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list, which](QListWidgetItem* item) {
            pickEntry(state_, which, list->row(item));
            definition_->setText(QString::fromLatin1(state_.definition.c_str()));
        });

    b.button("ADDPALETTE", "ADD", "Add the definition to the available objects", [this] {
        addDefinition(state_, ObjectList::Palette);
        paletteChanged();
    });
    b.button("DELETEPALETTE", "DELETE", "Remove the selected available object", [this] {
        // With no row selected, deleteEntry receives nullopt.
        deleteEntry(state_, ObjectList::Palette, selected(palette_));
        paletteChanged();
    });
    b.add("", assigned_);
    b.button("ADDSPEC", "ADD", "Assign the definition to the selected line", [this] {
        addDefinition(state_, ObjectList::Assigned);
        showLists();
    });
    b.button("ADDSELECTED", "ADD", "Assign the selected available object to the selected line", [this] {
        addPaletteEntryToAssigned(state_, selected(palette_));
        showLists();
    });
    b.button("DELETEASSIGNED", "DELETE", "Remove the selected assigned object", [this] {
        deleteEntry(state_, ObjectList::Assigned, selected(assigned_));
        showLists();
    });
    b.button("UPDATEPOLY", "UPDATE POLY", "Assign the list to the colour of the selected point",
             [this] { emit updatePolyRequested(); });

    // captioned_ keeps the object, group, size and parameters boxes so that showCaptions can
    // retitle their labels. perMile and distanceFromRoad keep fixed captions.
    captioned_[0] = b.text(o.object);
    b.text(o.perMile);
    captioned_[1] = b.text(o.group);
    b.text(o.distanceFromRoad);
    // The side box is not typed into: a click moves it on.
    auto* side = new ClickableBox(&content());
    // The side box takes its name and caption from the settings table like the other boxes, but it
    // is read-only and bound by hand.
    side->setObjectName(b.name(b.label(o.side).control));
    side->setReadOnly(true);
    bindings.text(side, o.side);
    connect(side, &ClickableBox::clicked, this, [this] {
        // cycleSide works on the state, so the panel's side is copied in, cycled and copied back.
        // bindings_.refresh then shows the new value in the box.
        state_.side = panel_.side;
        cycleSide(state_);
        panel_.side = state_.side;
        bindings_.refresh();
    });
    b.add(latin1(b.label(o.side).caption), side);
    captioned_[2] = b.text(o.size);
    captioned_[3] = b.text(o.parameters);
    b.text(o.description);
    b.button("LABELS", "Toggle labels", "Captions for static or dynamic objects", [this] {
        // labelMode holds 0 or 1; any nonzero value counts as dynamic. It is toggled through the
        // state and written back as 1 or 0.
        state_.dynamicLabels = panel_.labelMode != 0;
        toggleLabels(state_);
        panel_.labelMode = state_.dynamicLabels ? 1 : 0;
        showCaptions();
    });

    b.heading("OUTPUT");
    b.check(o.staticObjects);
    b.check(o.dynamicObjects);
    b.text(o.fileSplit);
    b.text(o.density);
    b.text(o.minimumRoadLength);
    b.check(o.cull);
    b.text(o.cullAmount);
    b.text(o.cullBitmapSize);
    b.check(o.densityBitmap);
    // These two boxes have no entry in the settings table. They use the base builder with explicit
    // labels and bind to boxes_ instead of the panel settings.
    b.PanelBuilder::text({"VISRANGE", "VIS RANGE", "Visibility range of the objects, kilometres"},
                         boxes_.visRange);
    b.PanelBuilder::text(
        {"OBJECTPATH", "OBJECT PATH", "Folder of the library objects, for Airport for Windows"},
        boxes_.objectPath);
    b.button("WRITEFILES", "WRITE FILES", "Write the static and dynamic object files",
             [this] { emit writeFilesRequested(); });
    b.text(o.airportPath);
    b.button("CALLAIRPORT", "CALL AIRPORT", "Start Airport for Windows on the written files",
             [this] { emit callAirportRequested(); });
    // Comes last because it fills palette_ and assigned_ and retitles the captioned_ boxes, all of
    // which must exist first.
    refresh();
}

void ObjectsPanelWidget::refresh() {
    state_.palette = lists_.objectsList;
    // Forgetting the edit source means an OK after a reload cannot write over an entry that was
    // picked before it.
    state_.editSource.reset();
    showLists();
    showCaptions();
}

void ObjectsPanelWidget::showAssignment(const std::string& assignment) {
    // fillAssignedList sets the state's assigned list; the widget is then rebuilt from the state.
    fillAssignedList(state_, assignment);
    showLists();
}

void ObjectsPanelWidget::showLists() {
    // Each list is cleared and refilled in full, so its selection is lost on every redraw.
    const auto fill = [](QListWidget* list, const std::vector<std::string>& entries) {
        list->clear();
        for (const std::string& e : entries)
            list->addItem(latin1(e));
    };
    fill(palette_, state_.palette);
    fill(assigned_, state_.assigned);
}

void ObjectsPanelWidget::showCaptions() {
    // labelMode is read again here, so the captions also follow a settings load and not only the
    // LABELS button.
    state_.dynamicLabels = panel_.labelMode != 0;
    const ColumnCaptions c = columnCaptions(state_);
    // The content's layout is the QFormLayout that the builder installed on content() in the
    // constructor.
    auto* form = static_cast<QFormLayout*>(content().layout());
    // Same order as captioned_, so index k pairs each box with its caption.
    const std::array<const std::string*, 4> texts{&c.object, &c.group, &c.size, &c.parameters};
    // labelForField finds the label that addRow made for a captioned box; a box with no label is
    // skipped.
    for (std::size_t k = 0; k < captioned_.size(); ++k)
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(captioned_[k])))
            label->setText(latin1(*texts[k]));
}

void ObjectsPanelWidget::paletteChanged() {
    // The project's lists are what the settings save, so palette edits are kept there.
    lists_.objectsList = state_.palette;
    showLists();
}

std::optional<int> ObjectsPanelWidget::selected(QListWidget* list) const {
    // currentRow is -1 when no row is current, which becomes nullopt.
    const int row = list->currentRow();
    if (row < 0)
        return std::nullopt;
    return row;
}

} // namespace varnock
