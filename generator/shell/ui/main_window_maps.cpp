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
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/point_boxes.h"
#include "generator/shell/ui/tools_panel_widget.h"
#include "generator/shell/ui/window_reporter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <filesystem>
#include <memory>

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
    toolsPanel_ = tools;
    connect(tools, &ToolsPanelWidget::importRequested, this, &MainWindow::importFile);
    connect(tools, &ToolsPanelWidget::mappingBrowseRequested, this, &MainWindow::browseMappingFile);
    connect(tools, &ToolsPanelWidget::mappingClearRequested, this, [this] { setMapping(""); });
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

namespace {

// The bar of a long import, shown once the import first says how far it has come: a small data
// set is done before it would be seen. Its STOP ends the import at the next step, and the editor
// bitmap stays as it was. A window of its own, so that it still takes the press while the main
// window is disabled for the import.
class ImportProgressBar {
public:
    ImportProgressBar(QWidget& window, QString file) : window_(window), file_(std::move(file)) {}

    bool advance(double done) {
        if (!dialog_) {
            dialog_ = std::make_unique<QProgressDialog>("Importing " + file_ + "...", "STOP", 0, kSteps);
            dialog_->setObjectName("importProgress");
            dialog_->setWindowTitle("Import");
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setAutoReset(false);
            dialog_->setAutoClose(false);
            dialog_->setMinimumDuration(0);
            dialog_->show();
            dialog_->move(window_.geometry().center() - dialog_->rect().center());
        }
        dialog_->setValue(int(done * kSteps));
        return !dialog_->wasCanceled();
    }

private:
    static constexpr int kSteps = 1000;
    QWidget& window_;
    QString file_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace

void MainWindow::importFile(ImportMode mode) {
    busy([this, mode] {
        ImportProgressBar bar(*this, latin1(state_.settings.tools.dataFile));
        const bool done =
            importCommand(state_, mode, *reporter_, [&bar](double fraction) { return bar.advance(fraction); });
        bindings_.refresh(); // SET BOUNDS wrote the Tools panel's centre and size
        if (done && mode != ImportMode::SetBounds)
            showEditorBitmap();
    });
}

void MainWindow::setMapping(const std::string& name) {
    const std::vector<std::string> faults = setMappingCommand(state_, name, *reporter_);
    toolsPanel_->showMapping(state_.importMapping);
    if (faults.empty())
        return;
    // The first faults in the box; the diagnostics list has them all.
    constexpr std::size_t kShown = 12;
    QStringList lines;
    for (std::size_t k = 0; k < faults.size() && k < kShown; ++k)
        lines << latin1(faults[k]);
    if (faults.size() > kShown)
        lines << QString("... and %1 more in the diagnostics list").arg(faults.size() - kShown);
    auto* box = new QMessageBox(QMessageBox::Warning, "Mapping file",
                                "The mapping file was not taken:\n\n" + lines.join("\n"), QMessageBox::Ok, this);
    box->setObjectName("mappingFaults");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::chooseMappingFile(const std::filesystem::path& file) {
    // Both absolute, so a working folder kept relative ("." in the sample, an empty path here)
    // still holds the file.
    const std::filesystem::path folder = nativePath(state_.settings.main.workingFolder);
    const std::filesystem::path working =
        folder.empty() ? std::filesystem::current_path() : std::filesystem::absolute(folder);
    const std::filesystem::path chosen = std::filesystem::absolute(file);
    setMapping(importFileBoxText(working, chosen.parent_path(), chosen.filename().string()));
}

void MainWindow::browseMappingFile() {
    const std::filesystem::path working = nativePath(state_.settings.main.workingFolder);
    QFileDialog dialog(this, "Choose the mapping file of the vector imports",
                       QString::fromStdString(working.string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chooseMappingFile(dialog.selectedFiles().front().toStdString());
    redraw();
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
