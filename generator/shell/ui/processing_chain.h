#pragma once

#include "generator/shell/project_settings.h"

#include <QWidget>

namespace varnock {

class Bindings;

// The row of buttons under the picture that runs the processing chain (READ DATA to AUTO RUN),
// with COMPILE, TO FS and FULL SCREEN, the viewer and simulator buttons, the diagnostics list's
// button, "trim" and FINISH.
class ProcessingChain : public QWidget {
    Q_OBJECT
public:
    ProcessingChain(MainWindowControls& controls, Bindings& bindings, QWidget* parent = nullptr);

signals:
    void readDataRequested();
    void fillRequested();
    void writeLwmRequested();
    void writeVtpRequested();
    void autoRunRequested();
    void viewerRequested();
    void runFsRequested();
    void diagnosticsToggleRequested();
    void finishRequested();
};

} // namespace varnock
