#pragma once

#include "generator/editor/editor_state.h"

#include <QWidget>

class QLineEdit;

namespace varnock {

// The small editor panel that stays above the main window while the user works through the
// errors: the four tools used most, NEXT and SKIP, and the mode box. It only asks; the window
// runs what it asks for.
class FloatingEditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit FloatingEditorPanel(QWidget* parent = nullptr);

    // The mode box shows the mode with leading blanks, so it reads clear of the box's edge.
    void showMode(const std::string& mode);

signals:
    void modeChosen(EditorMode mode);
    void nextRequested();
    void skipRequested();

private:
    QLineEdit* mode_ = nullptr;
};

} // namespace varnock
