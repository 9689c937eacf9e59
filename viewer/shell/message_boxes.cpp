#include "viewer/shell/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace tarnbrook {

namespace {

QString fromBytes(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

int run(QWidget* owner, QMessageBox::Icon icon, const std::string& title, const std::string& text,
        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, fromBytes(title), fromBytes(text), buttons, owner);
    fitTitle(box);
    return box.exec();
}

} // namespace

int titleRoom(const QMessageBox& box) {
    // Title bars often use a bold face of the application font, which runs about a fifth wider;
    // the window's icon and its close and minimise buttons take some 150 pixels beside the title.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 150;
}

void fitTitle(QMessageBox& box) {
    // The box fixes its own size from its layout's minimum when it is shown, so the room goes
    // into the layout, as an empty row as wide as the title needs.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(titleRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

void MessageBoxes::showError(const std::string& text) {
    run(owner_, QMessageBox::Critical, "Error", text, QMessageBox::Ok);
}

void MessageBoxes::showWarning(const std::string& text) {
    run(owner_, QMessageBox::Warning, "Error", text, QMessageBox::Ok);
}

void MessageBoxes::showInfo(const std::string& title, const std::string& text) {
    run(owner_, QMessageBox::Information, title, text, QMessageBox::Ok);
}

bool MessageBoxes::askYesNo(const std::string& title, const std::string& text) {
    return run(owner_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace tarnbrook
