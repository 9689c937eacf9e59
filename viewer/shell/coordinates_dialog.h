#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarnbrook {

class Prompts;

// "Load by Coordinates": two position texts checked whenever one loses the focus. A position that
// reads well shows its area file pattern and enables "Load".
class CoordinatesDialog : public QDialog {
    Q_OBJECT

public:
    CoordinatesDialog(Prompts& prompts, const QString& latitude, const QString& longitude,
                      QWidget* parent = nullptr);

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }

    // The check that runs when an edit loses the focus.
    void checkTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompts& prompts_;
    QLineEdit* latitudeEdit_ = nullptr;
    QLineEdit* longitudeEdit_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* load_ = nullptr;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
};

} // namespace tarnbrook
