/*
 * Sends a Reporter's messages to the window: status text to the one-line box, diagnostics to the
 * list, and printed text onto the picture canvas through PictureText, asking for a repaint after
 * every print.
 */
#include "generator/shell/ui/window_reporter.h"

#include "generator/shell/ui/image_canvas.h"
#include "generator/shell/ui/picture_widget.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace varnock {

namespace {
QString fromBytes(const std::string& s) {
    // fromLatin1 turns every byte into one character, so no byte sequence is rejected or dropped.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
} // namespace

WindowReporter::WindowReporter(QLineEdit& statusLine, QListWidget& diagnostics, ImageCanvas& canvas,
                               PictureWidget& picture)
    : statusLine_(statusLine), diagnostics_(diagnostics), canvas_(canvas), picture_(picture) {}

void WindowReporter::status(const std::string& text) {
    statusLine_.setText(fromBytes(text));
}

void WindowReporter::diagnostic(const std::string& line) {
    diagnostics_.addItem(fromBytes(line));
}

void WindowReporter::clearDiagnostics() {
    diagnostics_.clear();
}

void WindowReporter::print(const std::string& text) {
    // PictureText keeps the print position between calls; pictureRedrawn resets it to the top.
    text_.print(canvas_, background_, text);
    picture_.update();
}

void WindowReporter::printContinued(const std::string& text) {
    text_.printContinued(canvas_, background_, text);
    picture_.update();
}

void WindowReporter::pumpEvents() {
    picture_.update();
    // update only schedules the repaint; processEvents then runs it along with pending input, so
    // progress shows during a long operation.
    QCoreApplication::processEvents();
}

} // namespace varnock
