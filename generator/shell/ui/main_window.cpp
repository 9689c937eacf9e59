#include "generator/shell/ui/main_window.h"

#include "generator/shell/info.h"

#include <QLabel>
#include <QStatusBar>

namespace varnock {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Varnock");
    auto* status = new QLabel(QString::fromStdString(infoBanner()), this);
    setCentralWidget(status);
    resize(1000, 700);
}

} // namespace varnock
