#pragma once

#include "generator/display/picture_text.h"
#include "generator/model/reporter.h"

class QLineEdit;
class QListWidget;

namespace varnock {

class ImageCanvas;
class PictureWidget;

// The Reporter of the window: the status line, the diagnostics list, progress text printed on the
// picture, and the event pump long operations call so the window keeps answering.
class WindowReporter : public Reporter {
public:
    WindowReporter(QLineEdit& statusLine, QListWidget& diagnostics, ImageCanvas& canvas,
                   PictureWidget& picture);

    void status(const std::string& text) override;
    void diagnostic(const std::string& line) override;
    void clearDiagnostics() override;
    void print(const std::string& text) override;
    void printContinued(const std::string& text) override;
    void pumpEvents() override;

    // The picture was redrawn: printing starts at the top again.
    void pictureRedrawn() { text_.reset(); }
    void setBackground(Rgb background) { background_ = background; }

private:
    QLineEdit& statusLine_;
    QListWidget& diagnostics_;
    ImageCanvas& canvas_;
    PictureWidget& picture_;
    PictureText text_;
    Rgb background_;
};

} // namespace varnock
