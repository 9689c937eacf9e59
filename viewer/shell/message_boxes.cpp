#include "viewer/shell/message_boxes.h"

#include <QMessageBox>

namespace tarnbrook {

namespace {

QString fromBytes(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

} // namespace

void MessageBoxes::showError(const std::string& text) {
    QMessageBox::critical(owner_, "Error", fromBytes(text));
}

void MessageBoxes::showWarning(const std::string& text) {
    QMessageBox::warning(owner_, "Error", fromBytes(text));
}

void MessageBoxes::showInfo(const std::string& title, const std::string& text) {
    QMessageBox::information(owner_, fromBytes(title), fromBytes(text));
}

bool MessageBoxes::askYesNo(const std::string& title, const std::string& text) {
    return QMessageBox::question(owner_, fromBytes(title), fromBytes(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace tarnbrook
