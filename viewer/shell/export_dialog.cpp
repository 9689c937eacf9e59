/*
 * Builds the "Export Data" dialog and turns its fields into an ExportRequest. Every change in the
 * five number edits calls refreshSize, which recomputes the size label only when all five parse.
 * The mode buttons enable or disable the pixels and size fields. Save calls request, which checks
 * each number against its range and reports the first bad one through Prompts. It then hands the
 * request to the run callback: a completed run accepts the dialog, and a refused one writes the
 * run's checked cells back into the edits.
 */
#include "viewer/shell/export_dialog.h"

#include "viewer/shell/prompts.h"
#include "viewer/shell/windows_path.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace tarnbrook {

namespace {

struct Range {
    int min;
    int max;
};
// Inclusive bounds that request checks each corner edit against, with pixels limited to
// 1..kMaxPixelsPerCell.
constexpr Range kColumns{0, 767};
constexpr Range kRows{0, 511};
constexpr Range kPixels{1, kMaxPixelsPerCell};

// Wraps one corner's X and Y edits in a titled group box for the layout.
QGroupBox* cellGroup(const char* title, QLineEdit* x, QLineEdit* y, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    form->addRow("X (Long.)", x);
    form->addRow("Y (Lat.)", y);
    return group;
}

} // namespace

ExportDialog::ExportDialog(const ExportRequest& defaults, const Cells& cells, Prompts& prompts, Run run,
                           QWidget* parent)
    : QDialog(parent), prompts_(prompts), cells_(cells), run_(std::move(run)) {
    setWindowTitle("Export Data");
    bitmap_ = new QRadioButton("Bitmap", this);
    bitmap_->setObjectName("bitmapMode");
    source_ = new QRadioButton("Source", this);
    source_->setObjectName("sourceMode");
    (defaults.mode == ExportMode::Bitmap ? bitmap_ : source_)->setChecked(true);
    // The file name uses the local 8-bit encoding both ways: fromLocal8Bit here and toLocal8Bit in
    // request.
    fileName_ = new QLineEdit(QString::fromLocal8Bit(defaults.fileName.c_str()), this);
    fileName_->setObjectName("fileName");
    auto* browse = new QPushButton("...", this);
    browse->setAutoDefault(false);
    x1_ = addNumber("x1", defaults.cells.x0);
    y1_ = addNumber("y1", defaults.cells.y0);
    x2_ = addNumber("x2", defaults.cells.x1);
    y2_ = addNumber("y2", defaults.cells.y1);
    pixels_ = addNumber("pixelsPerCell", defaults.pixelsPerCell);
    size_ = new QLabel(this);
    size_->setObjectName("size");

    auto* copy = new QPushButton("->", this);
    auto* all = new QPushButton("All", this);
    auto* centre = new QPushButton("Center", this);
    auto* save = new QPushButton("Save", this);
    save->setObjectName("save");
    save->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    // Only Save is a default button, so Return in an edit saves instead of pressing whichever
    // button last had the focus.
    for (QPushButton* button : {copy, all, centre, cancel, browse})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel("Export", this));
    modeRow->addWidget(bitmap_);
    modeRow->addWidget(source_);
    modeRow->addStretch(1);
    layout->addLayout(modeRow);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel("Filename", this));
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    auto* cellRow = new QHBoxLayout;
    cellRow->addWidget(cellGroup("Top Left Cell", x1_, y1_, this));
    cellRow->addWidget(copy);
    cellRow->addWidget(cellGroup("Bottom Right Cell", x2_, y2_, this));
    layout->addLayout(cellRow);
    auto* cellButtons = new QHBoxLayout;
    cellButtons->addWidget(all);
    cellButtons->addWidget(centre);
    cellButtons->addStretch(1);
    layout->addLayout(cellButtons);
    auto* sizeForm = new QFormLayout;
    sizeForm->addRow("Pixels / Cell", pixels_);
    sizeForm->addRow("Size:", size_);
    layout->addLayout(sizeForm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(bitmap_, &QRadioButton::clicked, this, &ExportDialog::showMode);
    connect(source_, &QRadioButton::clicked, this, &ExportDialog::showMode);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
    // Copies the top-left corner into the bottom-right one, making a one-cell area; the size
    // follows through the edits' textChanged signals.
    connect(copy, &QPushButton::clicked, this, [this] {
        x2_->setText(x1_->text());
        y2_->setText(y1_->text());
    });
    connect(all, &QPushButton::clicked, this, [this] { showCells(cells_.all); });
    // Both corners get the same cell, one cell under the view's centre.
    connect(centre, &QPushButton::clicked, this, [this] {
        showCells(ExportCells{cells_.centreX, cells_.centreY, cells_.centreX, cells_.centreY});
    });
    connect(save, &QPushButton::clicked, this, &ExportDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* edit : {x1_, y1_, x2_, y2_, pixels_})
        connect(edit, &QLineEdit::textChanged, this, &ExportDialog::refreshSize);
    // Called once by hand because the initial texts and the checked mode were set before these
    // signals were connected.
    showMode();
    refreshSize();
}

QLineEdit* ExportDialog::addNumber(const char* name, int value) {
    auto* edit = new QLineEdit(QString::number(value), this);
    edit->setObjectName(name);
    return edit;
}

void ExportDialog::showMode() {
    const bool bitmap = bitmap_->isChecked();
    pixels_->setEnabled(bitmap);
    size_->setEnabled(bitmap);
}

void ExportDialog::showCells(const ExportCells& cells) {
    x1_->setText(QString::number(cells.x0));
    y1_->setText(QString::number(cells.y0));
    x2_->setText(QString::number(cells.x1));
    y2_->setText(QString::number(cells.y1));
}

QString ExportDialog::sizeText() const {
    return size_->text();
}

void ExportDialog::refreshSize() {
    // toInt reports each parse in its own flag; ranges are not checked here, so a number outside
    // its range still changes the size.
    bool ok[5];
    const ExportCells cells{x1_->text().toInt(&ok[0]), y1_->text().toInt(&ok[1]), x2_->text().toInt(&ok[2]),
                            y2_->text().toInt(&ok[3])};
    const int pixels = pixels_->text().toInt(&ok[4]);
    // While a number is being typed the size keeps its last good value.
    for (bool good : ok)
        if (!good)
            return;
    size_->setText(QString::fromStdString(exportSizeText(cells, pixels)));
}

void ExportDialog::browse() {
    const bool bitmap = bitmap_->isChecked();
    // The typed name passes through nativePath before it becomes the file dialog's starting point.
    const QString start = QString::fromStdString(nativePath(fileName_->text().toStdString()).string());
    const QString chosen =
        QFileDialog::getSaveFileName(this, QString(), start, bitmap ? "Bitmaps (*.bmp)" : "Source (*.bgs)");
    // A cancelled file dialog returns an empty string and leaves the typed name as it was.
    if (!chosen.isEmpty())
        fileName_->setText(chosen);
}

std::optional<ExportRequest> ExportDialog::request() {
    ExportRequest request;
    request.mode = bitmap_->isChecked() ? ExportMode::Bitmap : ExportMode::Source;
    request.fileName = fileName_->text().toLocal8Bit().toStdString();
    // Each edit is paired with its range, so the loop reports the first bad field in field order
    // and stops there.
    const std::pair<QLineEdit*, Range> fields[] = {
        {x1_, kColumns}, {y1_, kRows}, {x2_, kColumns}, {y2_, kRows}, {pixels_, kPixels}};
    int values[5];
    for (int i = 0; i < 5; ++i) {
        // Pixels per cell counts only in bitmap mode, where it can be edited.
        if (i == 4 && request.mode == ExportMode::Source) {
            // In source mode the disabled pixels edit is not read, and the request carries the
            // minimum, 1.
            values[i] = kPixels.min;
            continue;
        }
        const auto& [edit, range] = fields[i];
        bool ok = false;
        values[i] = edit->text().trimmed().toInt(&ok);
        if (!ok || values[i] < range.min || values[i] > range.max) {
            prompts_.showError(QString("Please enter an integer between %1 and %2.")
                                   .arg(range.min)
                                   .arg(range.max)
                                   .toStdString());
            // The focus and the selection go to the bad edit, so it can be retyped at once.
            edit->setFocus();
            edit->selectAll();
            return std::nullopt;
        }
    }
    request.cells = ExportCells{values[0], values[1], values[2], values[3]};
    request.pixelsPerCell = values[4];
    return request;
}

void ExportDialog::save() {
    const std::optional<ExportRequest> fields = request();
    if (!fields)
        return;
    const auto [completed, checked] = run_(*fields);
    // Only a completed export closes the dialog; a refused one leaves it open with its result
    // unchanged.
    if (completed) {
        accept();
        return;
    }
    // The corrected cells are shown, so a second "Save" exports what the message spoke of.
    showCells(checked);
}

} // namespace tarnbrook
