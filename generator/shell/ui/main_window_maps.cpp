// The main window's side of the map files and imports: the MAPS buttons of the Main panel, and
// the Tools panel's import, DEBUG and FILL CHECK.
#include "generator/shell/ui/main_window.h"

#include "generator/display/map_view.h"
#include "generator/mapfiles/debug_listing.h"
#include "generator/mapfiles/fill_check.h"
#include "generator/mapfiles/import_file_box.h"
#include "generator/model/native_path.h"
#include "generator/shell/map_commands.h"
#include "generator/shell/ui/lod8_panel_widget.h"
#include "generator/shell/ui/main_panel_widget.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/point_boxes.h"
#include "generator/shell/ui/tools_panel_widget.h"
#include "generator/shell/ui/window_reporter.h"

#include <QFileDialog>

#include <filesystem>

namespace varnock {

void MainWindow::wireMaps(MainPanelWidget* main, ToolsPanelWidget* tools) {
    connect(main, &MainPanelWidget::mapSaveRequested, this,
            [this] { busy([this] { saveMapCommand(state_, *reporter_); }); });
    connect(main, &MainPanelWidget::mapLoadRequested, this, [this](bool quick) {
        busy([this, quick] {
            loadMapCommand(state_, quick, *reporter_);
            lod8Panel_->showSquares(state_.store.n8.boxTexts());
            display_.mode = ViewMode::Map;
            redrawMap();
        });
    });
    connect(tools, &ToolsPanelWidget::importBrowseRequested, this, &MainWindow::browseImportFile);
    connect(tools, &ToolsPanelWidget::importRequested, this, [this](ImportMode mode) {
        busy([this, mode] {
            const bool done = importCommand(state_, mode, *reporter_);
            bindings_.refresh(); // SET BOUNDS wrote the Tools panel's centre and size
            if (done && mode != ImportMode::SetBounds)
                showEditorBitmap();
        });
    });
    connect(tools, &ToolsPanelWidget::debugRequested, this, &MainWindow::debugListing);
    connect(tools, &ToolsPanelWidget::fillCheckRequested, this, [this] {
        display_.mode = ViewMode::Map;
        redrawMap();
        const MapTransform t = MapTransform::of(state_.settings.view);
        for (const FillCheckMark& m : fillCheckMarks(state_.store))
            canvas_.point(t.pictureX(m.x), t.pictureY(m.y), {kFillCheckRed, kFillCheckGreen, kFillCheckBlue},
                          kFillCheckPenWidth);
        picture_->update();
    });
}

// The file chooser in import mode: it opens on the working folder, and the import file box takes
// the chosen file relative to it when it lies inside.
void MainWindow::browseImportFile() {
    const std::filesystem::path working = nativePath(state_.settings.main.workingFolder);
    QFileDialog dialog(this, "Choose the file to import", QString::fromStdString(working.string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        redraw();
        reporter_->status("");
        return;
    }
    const std::filesystem::path chosen(dialog.selectedFiles().front().toStdString());
    state_.settings.tools.dataFile =
        importFileBoxText(working, chosen.parent_path(), chosen.filename().string());
    bindings_.refresh();
    redraw();
}

// DEBUG lists the store around INDEX; "+" and "--" move INDEX by 25 first and mark the point.
void MainWindow::debugListing(int step) {
    int index = pointBoxes_->index();
    if (step != 0) {
        index = step > 0 ? debugStepForward(state_.store, index) : debugStepBack(index);
        pointBoxes_->setIndex(index);
        selectPoint(index);
    }
    showDebugListing(state_.store, index, *reporter_);
    setDiagnosticsShown(true);
}

} // namespace varnock
