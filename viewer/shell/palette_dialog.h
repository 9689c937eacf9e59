#pragma once

#include <QDialog>

class QComboBox;

namespace tarnbrook {

// "Choose TMF Palette": the stored palettes by name, the current one selected.
class PaletteDialog : public QDialog {
    Q_OBJECT

public:
    PaletteDialog(const QStringList& names, int current, QWidget* parent = nullptr);

    int selection() const;
    QComboBox& list() { return *list_; }

private:
    QComboBox* list_ = nullptr;
};

} // namespace tarnbrook
