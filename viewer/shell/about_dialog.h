#pragma once

#include <QDialog>

namespace tarnbrook {

// Which simulator links were found at start-up, for the about box.
struct DetectedLinks {
    bool fsuipc = false;
    bool fsConnect = false;
    bool fdsConnection = false;
};

// "About Tarnbrook": the program's name and version, when it was built and the simulator links
// found.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const DetectedLinks& links, QWidget* parent = nullptr);
};

} // namespace tarnbrook
