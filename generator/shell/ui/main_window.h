#pragma once

#include <QMainWindow>

namespace varnock {

// The generator's main window: the map picture, the status line and the processing chain.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace varnock
