/*
 * Builds the non-modal landclass dialog: a value field and two combo boxes that look up the
 * landclass table by number or by group and class, and a list of grids with Write and Delete
 * buttons. Picking a class writes its number into the value field; leaving the field selects that
 * number's group and class. Each list item stores an index into the document's class sections,
 * which writeGrids uses to find the data.
 */
#include "viewer/shell/landclass_window.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/landclass_grid.h"
#include "viewer/shell/prompts.h"
#include "viewer/view/landclass_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarnbrook {

LandclassWindow::LandclassWindow(CTarnbrookDoc& doc, Prompts& prompts, SavePath savePath, QWidget* parent)
    : QDialog(parent), doc_(doc), prompts_(prompts), savePath_(std::move(savePath)) {
    setWindowTitle("Landclass Editing");
    setModal(false);
    setObjectName("landclassWindow");

    auto* type = new QGroupBox("Class Type", this);
    value_ = new QLineEdit(type);
    value_->setObjectName("value");
    groups_ = new QComboBox(type);
    groups_->setObjectName("groups");
    // Groups are added in number order, so a combo index equals a group number, which valueEntered
    // relies on.
    for (int g = 0; g < kLandclassGroupCount; ++g)
        groups_->addItem(landclassGroupName(g));
    classes_ = new QComboBox(type);
    classes_->setObjectName("classes");
    auto* typeLayout = new QVBoxLayout(type);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel("Value", type));
    valueRow->addWidget(value_);
    typeLayout->addLayout(valueRow);
    typeLayout->addWidget(groups_);
    typeLayout->addWidget(classes_);

    grids_ = new QListWidget(this);
    grids_->setObjectName("grids");
    grids_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* write = new QPushButton("Write", this);
    write->setObjectName("write");
    auto* remove = new QPushButton("Delete", this);
    remove->setObjectName("delete");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(write);
    buttons->addWidget(remove);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(type);
    layout->addWidget(grids_, 1);
    layout->addLayout(buttons);

    // activated fires only on a user's choice, so valueEntered can set the group index without the
    // class list being rebuilt twice.
    connect(groups_, &QComboBox::activated, this, &LandclassWindow::showGroup);
    connect(classes_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the list reports index -1; the value text is then left as it was.
        if (index >= 0)
            value_->setText(QString::number(classes_->itemData(index).toInt()));
    });
    connect(value_, &QLineEdit::editingFinished, this, &LandclassWindow::valueEntered);
    connect(write, &QPushButton::clicked, this, &LandclassWindow::writeGrids);
    connect(remove, &QPushButton::clicked, this, &LandclassWindow::deleteSelected);

    groups_->setCurrentIndex(kWatery);
    showGroup(kWatery);
}

void LandclassWindow::showGroup(int group) {
    classes_->clear();
    const auto& table = landclassTable();
    // Entries of these groups are shown with their number in front, such as 150 Undefined.
    const bool numbered = group == kUnused || group == kUndefined;
    for (int c = 0; c < 256; ++c) {
        if (table[c].group != group)
            continue;
        const QString name = QString::fromStdString(table[c].name);
        classes_->addItem(numbered ? QString("%1 %2").arg(c).arg(name) : name, c);
    }
    // An empty group leaves no selection and so does not change the value field.
    classes_->setCurrentIndex(classes_->count() > 0 ? 0 : -1);
}

void LandclassWindow::valueEntered() {
    bool number = false;
    const int c = value_->text().trimmed().toInt(&number);
    // Non-numbers and numbers outside 0 to 255 keep the current group and class.
    if (!number || c < 0 || c > 255) {
        prompts_.showError("Value must be between 0 and 255");
        return;
    }
    const int group = landclassTable()[static_cast<std::size_t>(c)].group;
    groups_->setCurrentIndex(group);
    showGroup(group);
    // Selecting the class rewrites the value field with its plain number through the
    // currentIndexChanged handler.
    classes_->setCurrentIndex(classes_->findData(c));
}

void LandclassWindow::addGrid(int sectionIndex) {
    auto* item = new QListWidgetItem(
        QString::fromStdString(doc_.m_tmfClassSections[static_cast<std::size_t>(sectionIndex)].fileName),
        grids_);
    // The document index is stored rather than the list row, so deleting rows does not shift which
    // section an item names.
    item->setData(Qt::UserRole, sectionIndex);
}

void LandclassWindow::writeGrids() {
    if (grids_->count() == 0)
        return;
    const QString path = savePath_(folder_ + "all");
    if (path.isEmpty())
        return;
    // Keeps the chosen path up to and including its last slash or backslash: /tmp/out/all gives
    // /tmp/out/. A path without a separator leaves an empty folder.
    folder_ = path.left(static_cast<int>(path.lastIndexOf(QRegularExpression("[/\\\\]"))) + 1);
    for (int i = 0; i < grids_->count(); ++i) {
        const int index = grids_->item(i)->data(Qt::UserRole).toInt();
        // Indexes outside the document's class sections are skipped.
        if (index >= 0 && index < static_cast<int>(doc_.m_tmfClassSections.size()))
            writeLandclassGrid(folder_.toLocal8Bit().toStdString(),
                               doc_.m_tmfClassSections[static_cast<std::size_t>(index)]);
    }
}

void LandclassWindow::deleteSelected() {
    // Deleting a QListWidgetItem removes it from its list; the document's sections are untouched.
    for (QListWidgetItem* item : grids_->selectedItems())
        delete item;
}

} // namespace tarnbrook
