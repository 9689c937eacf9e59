#include "generator/shell/batch_driver.h"
#include "generator/shell/ui/main_window.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Batch mode needs no display, so it runs before any Qt application object exists.
    if (varnock::isBatchCommandLine(args))
        return varnock::runBatch(args, std::cout, std::cerr);

    QApplication app(argc, argv);
    varnock::MainWindow window;
    window.show();
    window.startUp();
    return app.exec();
}
