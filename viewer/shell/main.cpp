#include "viewer/export/batch_export.h"
#include "viewer/export/geojson_export.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/command_line.h"
#include "viewer/shell/link_status.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/message_boxes.h"
#include "viewer/shell/viewer_config.h"
#include "viewer/view/render_command.h"

#include <QApplication>
#include <QSettings>

#include <iostream>

int main(int argc, char* argv[]) {
    using namespace tarnbrook;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The batch export, the render and the GeoJSON export run without a display, so before any application object.
    switch (launchModeOf(args)) {
    case LaunchMode::BatchExport: {
        // The position comments follow the stored "Position in minutes" and "Adjust MS Files".
        QSettings stored("Tarnbrook", "Tarnbrook");
        const DrawOptions options = readViewerConfig(stored, false).options;
        return runBatchSourceExport(args, std::cout, std::cerr,
                                    SourceExportBoxes{true, true, options.minutes, options.adjustMs});
    }
    case LaunchMode::Render:
        return runRender(args, std::cout, std::cerr);
    case LaunchMode::GeoJson:
        return runGeoJsonExport(args, std::cout, std::cerr);
    case LaunchMode::LinkStatus: {
        // The position reads as the status bar shows it, in minutes or degrees as stored.
        QSettings stored("Tarnbrook", "Tarnbrook");
        return runLinkStatus(std::cout, readViewerConfig(stored, false).options.minutes);
    }
    case LaunchMode::Window:
        break;
    }

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tarnbrook");
    QCoreApplication::setApplicationName("Tarnbrook");
    QSettings settings("Tarnbrook", "Tarnbrook");
    MessageBoxes boxes;
    CTarnbrookDoc doc;
    CMainFrame frame(doc, FrameSetup{&settings, &boxes, QString()});
    boxes.setOwner(&frame);
    // Qt has taken its own options out of the arguments by now.
    std::vector<std::string> remaining;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        remaining.push_back(arg.toLocal8Bit().toStdString());
    QStringList paths;
    for (const std::string& path : windowPaths(remaining))
        paths.append(QString::fromLocal8Bit(path.c_str()));
    frame.openQuietly(paths);
    // The generator's FULL SCREEN starts the viewer maximised; this is how the state arrives.
    if (qgetenv("VT_WINDOW_STATE") == "maximised")
        frame.showMaximized();
    else
        frame.show();
    return app.exec();
}
