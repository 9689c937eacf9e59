#pragma once

#include "generator/display/display_state.h"
#include "generator/display/grid_bitmap.h"
#include "generator/editor/error_search.h"
#include "generator/linetypes/line_type_panel.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/ui/bindings.h"
#include "generator/shell/ui/image_canvas.h"
#include "generator/shell/writer_operations.h"
#include "generator/writers/compile_install.h"
#include "generator/writers/lwm_writer.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QStackedWidget;

namespace varnock {

enum class EditorAction;
enum class EditorMode;
enum class ImportMode;
class EditorPanelWidget;
class FloatingEditorPanel;
class LineTypesPanelWidget;
class MainPanelWidget;
class ObjectsPanelWidget;
class ToolsPanelWidget;
class Lod8PanelWidget;
class PictureWidget;
class PointBoxes;
class ProcessRunner;
class TerrainActions;
class WindowReporter;

// The generator's main window (`analyse`): the status line, the picture with the diagnostics list
// over it, and, each a widget of its own, the point boxes, the navigation bar, the processing
// chain, the function selector and the panels it switches between. It owns the generator state
// and wires the widgets' requests to the operations on it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence: default settings, panels, view, point 0, catalogue.
    void startUp();

    GeneratorState& state() { return state_; }
    const DisplayState& display() const { return display_; }
    LineTypePanel& lineTypePanel() { return lineTypePanel_; }
    ImageCanvas& canvas() { return canvas_; }
    PictureWidget& picture() { return *picture_; }
    Reporter& reporter();
    void setProcessRunner(std::unique_ptr<ProcessRunner> runner);

    // Choosing a bitmap in the browser: the project name from its folder and file, then its
    // settings. The browser dialog calls this; so can a test.
    void chooseBitmap(const std::string& folder, const std::string& fileName);
    // Show the changed state in every control and redraw the view.
    void refresh();
    // Choosing a mapping file for the vector imports in the chooser of MAPPING...: a faulty file is
    // refused in a message box and the mapping stays as it was. The chooser calls this; so can a
    // test.
    void chooseMappingFile(const std::filesystem::path& file);

    // Whether the window asked to end (FINISH, RUN FS).
    bool finished() const { return finished_; }

private:
    // Composition.
    QWidget* buildPictureArea();
    void buildPanels();
    void wireChain();
    void wirePointBoxesAndNavigation();

    // Drawing.
    void redraw();
    void redrawMap();
    void redrawBitmap();
    void redrawMapIfShown();
    void selectPoint(int i);
    void showPoint(int i);
    void setDiagnosticsShown(bool shown);
    void wheelZoom(int steps);
    QSize defaultWindowSize() const;
    void hideDiagnostics();

    // Long operations: busy indicator on, the operation, busy indicator off.
    void busy(const std::function<void()>& operation);

    // Operations the widgets ask for.
    bool readIn();
    void drawDot(const MapDot& dot);
    bool compileAndCopy(SourceKind kind);
    bool writeLwmSource();
    bool writeVtpSource();
    void readData();
    void fill();
    void autoRun();
    void runFs(double latitude, double longitude);
    void finish();
    void loadProjectSettings();
    void browseBitmap();
    void nextPolygon(int steps);
    void centreOnSelected();
    void frameBitmap();
    void gotoXY();
    void toggleView();
    void showLineTypeRow(int row);
    RecordDestination recordDestination() const;

    // Mouse on the picture.
    void picturePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pictureReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pictureDoubleClicked(Qt::MouseButton button);
    void landclassPressed();
    IndexedBitmap landclassBase() const;
    void diagnosticsDoubleClicked(const QString& line);

    // The bitmap editor (main_window_editor.cpp).
    // The bitmap the view shows: the editor's once one is loaded, else the pixel grid of read-in.
    IndexedBitmap shownBitmap() const;
    void wireEditor(EditorPanelWidget* panel);
    void editorAction(EditorAction action);
    void loadEditorBitmapIntoView();
    void chooseEditorMode(EditorMode mode);
    void showEditorMode();
    void showEditorBitmap();
    void placeBitmapView(const BitmapPlacement& placement);
    void showFloatingPanel(FloatingPanel panel);
    void showSearch(const SearchOutcome& outcome, const std::string& lastPrint);
    bool editorPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    EditorPanelWidget* editorPanel_ = nullptr;
    FloatingEditorPanel* floating_ = nullptr;
    bool editorTookPress_ = false; // the release of that press does not drag the view

    // The Objects panel (main_window_objects.cpp).
    void wireObjects(ObjectsPanelWidget* panel);
    void showObjectAssignment(int entry);
    ObjectsPanelWidget* objectsPanel_ = nullptr;

    // Map files and imports (main_window_maps.cpp).
    void wireMaps(MainPanelWidget* main, ToolsPanelWidget* tools);
    void browseImportFile();
    void browseMappingFile();
    void setMapping(const std::string& name);
    void importFile(ImportMode mode);
    ToolsPanelWidget* toolsPanel_ = nullptr;
    void debugListing(int step);

    GeneratorState state_;
    DisplayState display_;
    LineTypePanel lineTypePanel_;
    GridBitmap gridBitmap_;
    ImageCanvas canvas_;
    Bindings bindings_;
    std::unique_ptr<ProcessRunner> runner_;
    std::unique_ptr<WindowReporter> reporter_;
    double currentLatitude_ = 0; // the current point for RUN FS
    double currentLongitude_ = 0;
    bool finished_ = false;

    QLineEdit* status_ = nullptr;
    PictureWidget* picture_ = nullptr;
    QListWidget* diagnostics_ = nullptr;
    QProgressBar* progress_ = nullptr;
    PointBoxes* pointBoxes_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    LineTypesPanelWidget* lineTypesPanel_ = nullptr;
    Lod8PanelWidget* lod8Panel_ = nullptr;
    TerrainActions* terrainActions_ = nullptr;
};

} // namespace varnock
