#pragma once

#include "viewer/shell/prompts.h"

class QMessageBox;
class QWidget;

namespace tarnbrook {

// The shell's boxes as Qt message boxes owned by the main window.
class MessageBoxes : public Prompts {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }

    void showError(const std::string& text) override;
    void showWarning(const std::string& text) override;
    void showInfo(const std::string& title, const std::string& text) override;
    bool askYesNo(const std::string& title, const std::string& text) override;

private:
    QWidget* owner_ = nullptr;
};

// A message box sizes itself to its text only, so a short text under a longer title gives a
// window whose title the window manager cuts. This widens the box to the width its title needs,
// with room for the title bar's icon and buttons.
void fitTitle(QMessageBox& box);

// The width fitTitle gives the box's contents at least.
int titleRoom(const QMessageBox& box);

} // namespace tarnbrook
