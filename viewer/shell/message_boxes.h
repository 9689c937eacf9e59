#pragma once

#include "viewer/shell/prompts.h"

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

} // namespace tarnbrook
