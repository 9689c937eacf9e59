#pragma once

#include "viewer/shell/export_request.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tarnbrook {

class Prompts;

// "Export Data": the mode, the file name, the two corner cells and the pixels per cell with the
// size they give. "Save" hands the fields to the export, which decides whether the dialog closes.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    struct Cells {
        ExportCells all; // the loaded area, for "All"
        int centreX = 0; // the LOD8 cell under the view's centre, for "Center"
        int centreY = 0;
    };
    // Returns whether the export completed, and the cells as it checked them.
    using Run = std::function<std::pair<bool, ExportCells>(const ExportRequest&)>;

    ExportDialog(const ExportRequest& defaults, const Cells& cells, Prompts& prompts, Run run,
                 QWidget* parent = nullptr);

    // The fields as they stand; nothing when a number is not a whole number in its range (the
    // reason has then been shown).
    std::optional<ExportRequest> request();
    QString sizeText() const;

private:
    QLineEdit* addNumber(const char* name, int value);
    void showMode();
    void showCells(const ExportCells& cells);
    void refreshSize();
    void browse();
    void save();

    Prompts& prompts_;
    Cells cells_;
    Run run_;
    QRadioButton* bitmap_ = nullptr;
    QRadioButton* source_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QLineEdit* x1_ = nullptr;
    QLineEdit* y1_ = nullptr;
    QLineEdit* x2_ = nullptr;
    QLineEdit* y2_ = nullptr;
    QLineEdit* pixels_ = nullptr;
    QLabel* size_ = nullptr;
};

} // namespace tarnbrook
