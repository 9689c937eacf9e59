#pragma once

#include "generator/display/display_state.h"
#include "generator/display/grid_bitmap.h"
#include "generator/linetypes/line_type_panel.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/ui/bindings.h"
#include "generator/shell/ui/image_canvas.h"
#include "generator/shell/writer_operations.h"
#include "generator/writers/compile_install.h"
#include "generator/writers/lwm_writer.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace varnock {

class PanelBuilder;
class PictureWidget;
class ProcessRunner;
class WindowReporter;

// The generator's main window (`analyse`): the status line, the picture with the diagnostics list
// over it, the point boxes and navigation buttons, the processing chain, and beside the picture
// the function selector with the panels it switches between. It owns the generator state and
// turns button presses into the operations on it.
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

    // Whether the window asked to end (FINISH, RUN FS).
    bool finished() const { return finished_; }

private:
    // Construction.
    QWidget* buildPictureArea();
    QWidget* buildPointBoxes();
    QWidget* buildNavigation();
    QWidget* buildChain();
    QWidget* buildSelector();
    void buildPanels();
    QWidget* buildMainPanel();
    QWidget* buildLineTypesPanel();
    QWidget* buildLod8Panel();
    QWidget* buildObjectsPanel();
    QWidget* buildToolsPanel();
    QWidget* buildTerrainPanel();
    QWidget* buildEditorPanel();
    QWidget* buildElevationPanel();
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& toolTip, std::function<void()> action);

    // Drawing.
    void redraw();
    void redrawMap();
    void redrawBitmap();
    void selectPoint(int i);
    void showPoint(int i);
    BitmapFrame frame() const;
    void setDiagnosticsShown(bool shown);

    // Long operations: busy indicator on, the operation, busy indicator off.
    void busy(const std::function<void()>& operation);

    // Button handlers.
    bool readIn();
    void drawDot(const MapDot& dot);
    bool compileAndCopy(SourceKind kind);
    bool writeLwmSource();
    bool writeVtpSource();
    void readData();
    void fill();
    void autoRun();
    void writeLwm();
    void writeVtp();
    void openViewer();
    void runFs(double latitude, double longitude);
    void finish();
    void loadProjectSettings();
    void saveProjectSettings();
    void browseBitmap();
    void stepPoint(int delta);
    void nextPolygon(int steps);
    void centreOnSelected();
    void navigate(int button);
    void saveView();
    void recallView();
    void frameBitmap();
    void gotoXY();
    void toggleView();
    void showLineTypeRow(int row);

    // Mouse on the picture.
    void pictureMoved(PicturePosition at);
    void picturePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pictureReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pictureDoubleClicked(Qt::MouseButton button);
    void diagnosticsDoubleClicked(const QString& line);

    // Line types panel.
    void refillParameterList();
    void refreshLod8Boxes();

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
    QStackedWidget* panels_ = nullptr;
    QListWidget* catalogue_ = nullptr;
    QListWidget* parameters_ = nullptr;
    std::array<QLineEdit*, 20> lod8Boxes_{};
    struct PointBoxes {
        QLineEdit *index, *polygon, *n8x, *n8y, *n13x, *n13y, *x13, *y13, *latitude, *longitude,
            *longitudeDms, *bitmapXY, *vtpX, *vtpY, *position;
    } boxes_{};
};

} // namespace varnock
