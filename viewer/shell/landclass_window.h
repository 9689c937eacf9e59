#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tarnbrook {

class CTarnbrookDoc;
class Prompts;

// "Landclass Editing": the landclass grids made in this run, written for the resampler on
// "Write", and a lookup of the landclass table by group and name or by number. It lives hidden
// beside the main window and is shown when a grid is made.
class LandclassWindow : public QDialog {
    Q_OBJECT

public:
    // Asks for the file name to write to, proposing one; empty when cancelled.
    using SavePath = std::function<QString(const QString& proposed)>;

    LandclassWindow(CTarnbrookDoc& doc, Prompts& prompts, SavePath savePath, QWidget* parent = nullptr);

    // Lists the class section at index of the document by its name.
    void addGrid(int sectionIndex);
    // Writes every listed grid into the chosen folder.
    void writeGrids();
    // Takes the selected grids off the list; they stay loaded and drawn.
    void deleteSelected();
    // The value field was left: checks it and shows its group and class.
    void valueEntered();

    QLineEdit& value() { return *value_; }
    QComboBox& groups() { return *groups_; }
    QComboBox& classes() { return *classes_; }
    QListWidget& grids() { return *grids_; }

private:
    void showGroup(int group);

    CTarnbrookDoc& doc_;
    Prompts& prompts_;
    SavePath savePath_;
    QString folder_; // the folder of the last write, ending with its separator
    QLineEdit* value_ = nullptr;
    QComboBox* groups_ = nullptr;
    QComboBox* classes_ = nullptr;
    QListWidget* grids_ = nullptr;
};

} // namespace tarnbrook
