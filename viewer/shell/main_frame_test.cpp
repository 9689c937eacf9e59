/*
 * Drives the main window through a FrameHarness, which supplies the document, the settings, the
 * recorded prompts and a scratch folder, and reads back what the window, the document and the
 * stored settings show. Small helpers find the controls panel's widgets by object name, collect
 * the document's row names and the list's ticks, and work a modal dialog from a zero-delay timer
 * while the command that opened it is still blocked. Each test opens a frame, acts on it through
 * real widgets, key, mouse, drag and activation events, and checks the document, the status panes,
 * the prompts and, after closing, the settings written.
 */
#include "viewer/shell/main_frame.h"

#include "viewer/shell/area_loader.h"
#include "viewer/shell/controls_panel.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/shell/map_widget.h"
#include "viewer/shell/status_panes.h"
#include "viewer/shell/status_text.h"

#include "viewer/shell/coordinates_dialog.h"
#include "viewer/shell/export_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// The system's font configuration keeps a few blocks until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    // Each line of the returned text is one LeakSanitizer suppression of the form "leak:<module>",
    // which ignores leaks whose allocation stack passes through that module.
    return "leak:libfontconfig.so\n";
}

namespace tarnbrook {
namespace {

using testing::FrameHarness;
using fixture::lwmCellFile;

// Looks the box up by object name among the controls panel's children; it is null when no such box
// exists, which is why the first test asserts before using it.
QCheckBox* box(CMainFrame& frame, const char* name) {
    return frame.controls().findChild<QCheckBox*>(name);
}

// Runs `act` on the modal dialog that `open` brings up, once it is showing.
template <typename Dialog, typename Act> void withModal(const std::function<void()>& open, Act act) {
    // Records whether a dialog of the expected type was the active modal widget when the timer
    // fired.
    bool seen = false;
    // A zero-delay timer only runs once an event loop spins; here that is the dialog's own modal
    // loop started inside `open`, so by then the dialog is showing.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        // Any other modal widget is closed so that `open` returns and the test fails on `seen`
        // instead of waiting forever.
        if (dialog)
            act(*dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
    // Blocks until the dialog closes, so `act` has to end it, for example by clicking a button
    // that accepts or rejects it.
    open();
    EXPECT_TRUE(seen);
}

// Returns the first push button whose text matches exactly, including symbol texts such as "->";
// null when none does.
QPushButton* button(QWidget& parent, const QString& text) {
    for (QPushButton* b : parent.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Row names in the document's own order, used to check both which files were accepted and the
// order they were opened in.
std::vector<std::string> rowNames(const CTarnbrookDoc& doc) {
    std::vector<std::string> names;
    for (const FileRow& row : doc.fileList().rows())
        names.push_back(row.name);
    return names;
}

// Whether each item of the panel's "files" list is ticked, in list order, so the panel's view can
// be compared with the document's rows.
std::vector<bool> shownChecks(CMainFrame& frame) {
    auto* list = frame.controls().findChild<QListWidget*>("files");
    std::vector<bool> checks;
    for (int i = 0; i < list->count(); ++i)
        checks.push_back(list->item(i)->checkState() == Qt::Checked);
    return checks;
}

// The default harness setup does not find the terrain library, so the terrain boxes and the
// terrain type stay off and disabled.
TEST(MainFrame, FirstRunDefaultsAndTheOneTimeTerrainLibraryMessage) {
    FrameHarness h;
    CMainFrame& frame = h.open();
    struct Expect {
        const char* name;
        bool checked;
        bool enabled;
    } expected[] = {
        {"drawLwm", true, true},       {"drawVtp", true, true},       {"drawNav", true, true},
        {"drawTerrain", false, false}, {"lightSource", false, false}, {"blend", false, false},
        {"outlines", true, true},      {"gridlines", true, true},     {"lod13Gridlines", true, true},
        {"points", false, true},       {"trails", false, true},       {"drawAlways", false, true},
        {"minutes", true, true},       {"adjustMs", true, true},      {"autoload", true, true},
    };
    for (const Expect& e : expected) {
        ASSERT_NE(box(frame, e.name), nullptr) << e.name;
        EXPECT_EQ(box(frame, e.name)->isChecked(), e.checked) << e.name;
        EXPECT_EQ(box(frame, e.name)->isEnabled(), e.enabled) << e.name;
    }
    EXPECT_EQ(frame.controls().findChild<QComboBox*>("infoType")->currentText(), "None");
    EXPECT_FALSE(frame.controls().findChild<QComboBox*>("terrainType")->isEnabled());
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kInfoLabel), "Info:");
    // The message waits for the window, so that it stands over it.
    EXPECT_TRUE(h.prompts.texts().empty());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Lets the messages queued for the first showing be delivered before the prompts are read.
    QApplication::processEvents();
    EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{"TMFRender.dll not found"});
    EXPECT_EQ(h.doc.tmfRender(), nullptr);
    h.close();

    // The message was remembered at close and is not shown again; the switches were stored.
    EXPECT_EQ(h.settings.value("Config/Warnings").toInt(), 2);
    EXPECT_EQ(h.settings.value("Config/DrawLWM").toInt(), 1);
    EXPECT_EQ(h.settings.value("Config/TMF_Type").toInt(), 1);
    h.open();
    EXPECT_EQ(h.prompts.entries.size(), 1u);
}

// The build puts our libTMFRender.so beside the program, where the window looks first.
TEST(MainFrame, TerrainLibraryBesideTheProgramEnablesTheTerrainControls) {
    FrameHarness h;
    // An empty library path makes the window look beside the program first, where the build has
    // placed the library, so no message is raised and the document receives the library.
    h.frame = std::make_unique<CMainFrame>(h.doc, FrameSetup{&h.settings, &h.prompts, QString()});
    EXPECT_TRUE(h.prompts.texts().empty());
    EXPECT_NE(h.doc.tmfRender(), nullptr);
    ASSERT_TRUE(box(*h.frame, "drawTerrain")->isEnabled());
    // Ticking "Draw Terrain" opens the terrain type and shading to the user.
    box(*h.frame, "drawTerrain")->click();
    for (const char* name : {"lightSource", "blend"})
        EXPECT_TRUE(box(*h.frame, name)->isEnabled()) << name;
    EXPECT_TRUE(h.frame->controls().findChild<QComboBox*>("terrainType")->isEnabled());
    h.close();
}

TEST(MainFrame, StoredConfigurationIsShownAndGridlinesRuleTheLod13Box) {
    FrameHarness h;
    h.settings.setValue("Config/DrawLWM", 0);
    h.settings.setValue("Config/Minutes", 0);
    h.settings.setValue("Config/InfoType", 2);
    h.settings.setValue("Config/TMF_Type", 9); // not a terrain type: back to "Colour"
    h.settings.setValue("Config/DrawTMF", 1);  // ignored without the terrain library
    CMainFrame& frame = h.open();
    EXPECT_FALSE(box(frame, "drawLwm")->isChecked());
    EXPECT_FALSE(frame.config().options.drawLwm);
    EXPECT_FALSE(box(frame, "minutes")->isChecked());
    EXPECT_EQ(frame.controls().findChild<QComboBox*>("infoType")->currentText(), "Landclass");
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kInfoLabel), "Landclass:");
    EXPECT_EQ(frame.config().options.terrainType, 1);
    // With the stored DrawTMF ignored, no terrain drawing flag is set.
    EXPECT_EQ(frame.config().options.terrainFlags(), 0);

    // Unticking "Gridlines" disables "LOD13 Gridlines" but keeps its tick, which is stored.
    QTest::mouseClick(box(frame, "gridlines"), Qt::LeftButton);
    EXPECT_FALSE(frame.config().options.gridlines);
    EXPECT_FALSE(box(frame, "lod13Gridlines")->isEnabled());
    EXPECT_TRUE(box(frame, "lod13Gridlines")->isChecked());
    // Trails allocate the document's trail, and free it again.
    QTest::mouseClick(box(frame, "trails"), Qt::LeftButton);
    // Turning trails on gives the document's trail 1080 entries; turning them off empties it
    // again.
    EXPECT_EQ(h.doc.m_trail.size(), 1080u);
    QTest::mouseClick(box(frame, "trails"), Qt::LeftButton);
    EXPECT_TRUE(h.doc.m_trail.empty());
    // Index 1 of the info type box is "Altitude", as index 2, stored above, came back as
    // "Landclass".
    frame.controls().findChild<QComboBox*>("infoType")->setCurrentIndex(1);
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kInfoLabel), "Altitude:");
    h.close();
    // Closing writes the switches as they stand: gridlines off, the LOD13 tick kept, the info type
    // last chosen, and terrain drawing off because there is no library.
    EXPECT_EQ(h.settings.value("Config/DrawGridlines").toInt(), 0);
    EXPECT_EQ(h.settings.value("Config/LOD13Gridlines").toInt(), 1);
    EXPECT_EQ(h.settings.value("Config/InfoType").toInt(), 1);
    EXPECT_EQ(h.settings.value("Config/DrawTMF").toInt(), 0);
}

TEST(MainFrame, CommandLineOpensQuietlyAndRowsAreTicked) {
    FrameHarness h;
    CMainFrame& frame = h.open();
    // Clears the start-up terrain library message, so only messages caused by opening are counted.
    h.prompts.entries.clear();
    const std::string a = h.folder.write("A.BGL", lwmCellFile(382, 109));
    const std::string broken = h.folder.write("broken.bgl", {1, 2, 3});
    const std::string b = h.folder.write("B.BGL", lwmCellFile(383, 110));
    // The three-byte file cannot be read; opened quietly it is skipped without a prompt, leaving
    // only A and B, both ticked.
    frame.openQuietly({QString::fromStdString(a), QString::fromStdString(broken), QString::fromStdString(b)});
    EXPECT_TRUE(h.prompts.entries.empty());
    EXPECT_EQ(rowNames(h.doc), (std::vector<std::string>{"A.BGL", "B.BGL"}));
    EXPECT_EQ(shownChecks(frame), (std::vector<bool>{true, true}));
    EXPECT_TRUE(frame.findChild<QAction*>("exportBitmap")->isEnabled());

    auto* list = frame.controls().findChild<QListWidget*>("files");
    const QRect second = list->visualItemRect(list->item(1));
    // Clicking the second row toggles its tick, and the document's check follows the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(shownChecks(frame), (std::vector<bool>{true, false}));
    EXPECT_FALSE(h.doc.fileList().isChecked(1));
    // "Invert" flips each tick, "All" ticks every row and "None" clears them, each mirrored in the
    // document.
    QTest::mouseClick(frame.controls().findChild<QPushButton*>("invert"), Qt::LeftButton);
    EXPECT_EQ(shownChecks(frame), (std::vector<bool>{false, true}));
    QTest::mouseClick(frame.controls().findChild<QPushButton*>("all"), Qt::LeftButton);
    EXPECT_EQ(shownChecks(frame), (std::vector<bool>{true, true}));
    QTest::mouseClick(frame.controls().findChild<QPushButton*>("none"), Qt::LeftButton);
    EXPECT_EQ(shownChecks(frame), (std::vector<bool>{false, false}));
    EXPECT_FALSE(h.doc.fileList().isChecked(0));

    // A file the user opens that cannot be read is reported.
    EXPECT_EQ(frame.openByUser(QString::fromStdString(broken)), 0);
    EXPECT_EQ(h.prompts.entries.size(), 1u);
}

TEST(MainFrame, StatusBarStartsWithItsLabelsAndEmptyValuesAsWideAsTheirTemplates) {
    FrameHarness h;
    // The window is shown, so the labels have their laid-out widths.
    CMainFrame& frame = h.openShown();
    struct Pane {
        int index;
        const char* text;     // shown at start
        const char* widthFor; // the template the pane is at least as wide as
    } panes[] = {
        {0, "Latitude:", "Latitude:"},
        {StatusPanes::kLatitude, "", "000.0000000"},
        {StatusPanes::kLongitude, "", "000.0000000"},
        {StatusPanes::kCell, "", "000.0000000"},
        {StatusPanes::kArea, "", "000.0000000"},
        {8, "      File:", "      File:"},
        {StatusPanes::kFile, "", "MM999999.MMM"},
        {StatusPanes::kInfoLabel, "Info:", "Info:"},
        {StatusPanes::kInfo, "", ""},
    };
    for (const Pane& p : panes) {
        EXPECT_EQ(frame.statusPanes().text(p.index), p.text) << p.index;
        // Each status pane is a label named "pane" followed by its index; panes 0 and 8 hold the
        // fixed captions.
        auto* label = frame.findChild<QLabel*>(QString("pane%1").arg(p.index));
        ASSERT_NE(label, nullptr) << p.index;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(p.widthFor)) << p.index;
    }
}

TEST(MainFrame, KeysPanTheMapAndTheStatusBarFollows) {
    FrameHarness h;
    CMainFrame& frame = h.openShown();
    MapWidget& map = frame.map();
    const QString untouched = frame.statusPanes().text(StatusPanes::kCell);
    // Nothing loaded: the mouse leaves the status bar alone and the keys do nothing.
    QTest::mouseMove(&map, QPoint(10, 10));
    QTest::keyClick(&map, Qt::Key_Up);
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kCell), untouched);
    EXPECT_EQ(h.doc.m_panY, 0);

    frame.openQuietly({QString::fromStdString(h.folder.write("A.BGL", lwmCellFile(382, 109)))});
    // At 256 pixels per cell one Up press moves the pan by 491520 / 256 = 1920 units.
    h.doc.m_pixelsPerCell = 256.0;
    const std::int32_t panY = h.doc.m_panY;
    frame.showStatusFor(QPoint(0, 0));
    const QString corner = frame.statusPanes().text(StatusPanes::kLatitude);
    QTest::keyClick(&map, Qt::Key_Up);
    EXPECT_EQ(h.doc.m_panY, panY + 491520 / 256);
    // After a key the status bar describes the client centre.
    const QPoint centre(map.width() / 2, map.height() / 2);
    // The expected texts come from the same function the status bar uses, evaluated at the client
    // centre.
    const auto expected = statusTextsAt(h.doc, centre.x(), centre.y(), true);
    ASSERT_TRUE(expected);
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kLatitude).toStdString(), expected->latitude);
    EXPECT_NE(frame.statusPanes().text(StatusPanes::kLatitude), corner);

    // With both pans at zero the client origin falls in the loaded cell 382 x 109, at area 0 x 0
    // within it.
    h.doc.m_panX = 0;
    h.doc.m_panY = 0;
    frame.showStatusFor(QPoint(0, 0));
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kCell).toStdString(), "382 x 109");
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kArea).toStdString(), "0 x 0");
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kFile).toStdString(), "??947130.BGL");
    // The north edge of row 109: 90 - 109 x 0.3515625 = 51.6796875 degrees.
    EXPECT_EQ(frame.statusPanes().text(StatusPanes::kLatitude).toStdString(), "N51* 40.78'");
}

TEST(MainFrame, DroppedFilesOpenLastFirstAndShortcutsRunCommands) {
    FrameHarness h;
    CMainFrame& frame = h.openShown();
    QList<QUrl> urls;
    for (const char* name : {"one.bgl", "two.bgl", "three.bgl"})
        urls.append(QUrl::fromLocalFile(QString::fromStdString(h.folder.write(name, lwmCellFile(100, 100)))));
    QMimeData mime;
    mime.setUrls(urls);
    // The drop goes where the drag entered, as during a real drag.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame.map(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame.map(), &drop);
    // The three URLs were given as one, two, three and are opened last first, so "one.bgl" is
    // opened last.
    EXPECT_EQ(rowNames(h.doc), (std::vector<std::string>{"three.bgl", "two.bgl", "one.bgl"}));
    ASSERT_EQ(frame.recentFiles().paths().size(), 3);
    // Being opened last, "one.bgl" heads the recent files list.
    EXPECT_EQ(frame.recentFiles().paths().front().toStdString(), h.folder.path() + "/one.bgl");

    // Ctrl+W is Close All: the document and the panel's rows are emptied.
    frame.activateWindow();
    QTest::keyClick(&frame, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(h.doc.m_lwmSections.empty());
    EXPECT_EQ(h.doc.fileList().size(), 0);
    EXPECT_TRUE(shownChecks(frame).empty());
    EXPECT_FALSE(frame.findChild<QAction*>("exportSource")->isEnabled());
    h.close();

    // The recent files survive the run.
    h.open();
    EXPECT_EQ(h.frame->recentFiles().paths().size(), 3);
}

TEST(MainFrame, ChangedFileIsAskedAboutOnceOnActivation) {
    FrameHarness h;
    CMainFrame& frame = h.open();
    h.prompts.entries.clear();
    const std::string path = h.folder.write("A.BGL", lwmCellFile(100, 100));
    frame.openQuietly({QString::fromStdString(path)});
    // The file is rewritten with a different cell and its write time is moved ten seconds on, so
    // the change shows even where timestamps are coarse.
    h.folder.write("A.BGL", lwmCellFile(101, 100));
    const auto later = std::filesystem::last_write_time(path) + std::chrono::seconds(10);
    std::filesystem::last_write_time(path, later);

    // The recorded prompt answers yes to the reload question.
    h.prompts.answers = {true};
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&frame, &activate);
    // The second activation asks nothing, since the reload has taken in the file's new state.
    QCoreApplication::sendEvent(&frame, &activate);
    ASSERT_EQ(h.prompts.entries.size(), 1u);
    EXPECT_EQ(h.prompts.entries[0].title, "Notice");
    EXPECT_EQ(h.prompts.entries[0].text, path + " has changed. Reload?");
    // The reloaded content's cell 101 is now the largest cell column.
    EXPECT_EQ(h.doc.m_maxCellX, 101);
}

TEST(MainFrame, AreaLoadingUsesTheStoredSimulatorFolder) {
    // Unsetting the simulator variable leaves the stored "Simulator/EXE Path" setting as the only
    // pointer to the scenery folder.
    testing::ScopedEnv unset(kSimulatorPathVariable, std::nullopt);
    FrameHarness h;
    fixture::ScratchFolder sim;
    sim.write("Scenery/Eurw/scenery/AB947130.BGL", lwmCellFile(382, 109));
    sim.write("Scenery/World/scenery/DW060N90.BGL", lwmCellFile(380, 100));
    h.settings.setValue("Simulator/EXE Path", QString::fromStdString(sim.path()));
    CMainFrame& frame = h.open();
    h.prompts.entries.clear();
    // Both scenery files placed in the scratch simulator folder are found for this position and
    // loaded, each shown as a ticked row.
    frame.loadAreaAround(51.5, -0.5);
    EXPECT_EQ(rowNames(h.doc), (std::vector<std::string>{"AB947130.BGL", "DW060N90.BGL"}));
    EXPECT_EQ(shownChecks(frame).size(), 2u);
    // No navaid file for the region: that search reports it.
    EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{"Didn't find any file matching " + sim.path() +
                                                          "\\Scenery\\*\\NV9Eurw?.BGL"});
}

TEST(MainFrame, LoadByCoordinatesClosesFilesWhenAskedAndSearchesTheScenery) {
    testing::ScopedEnv unset(kSimulatorPathVariable, std::nullopt);
    FrameHarness h;
    CMainFrame& frame = h.open();
    frame.openQuietly({QString::fromStdString(h.folder.write("A.BGL", lwmCellFile(100, 100)))});
    h.prompts.entries.clear();
    // Yes to "Close all existing files?", so the file opened above is closed before the search.
    h.prompts.answers = {true};
    withModal<CoordinatesDialog>([&] { frame.loadByCoordinates(); },
                                 [](CoordinatesDialog& dialog) {
                                     dialog.findChild<QLineEdit*>("latitude")->setText("N51* 30.0'");
                                     dialog.findChild<QLineEdit*>("longitude")->setText("-0.5");
                                     dialog.checkTexts();
                                     QTest::mouseClick(dialog.findChild<QPushButton*>("load"),
                                                       Qt::LeftButton);
                                 });
    ASSERT_EQ(h.prompts.entries.size(), 2u);
    EXPECT_EQ(h.prompts.entries[0].title, "Dialog");
    EXPECT_EQ(h.prompts.entries[0].text, "Close all existing files?");
    // No simulator folder is known, so the search stops with the missing-key message and hint, and
    // the window's warnings record it.
    EXPECT_EQ(h.prompts.entries[1].text, std::string(kMissingSimulatorKey) + kSimulatorFolderHint);
    EXPECT_EQ(h.doc.fileList().size(), 0);
    EXPECT_EQ(frame.config().warnings & kWarnedSimulatorKey, kWarnedSimulatorKey);
}

// The pixel column of the middle of the first loaded cell.
double firstCellCentreX(const CTarnbrookDoc& doc) {
    // The division shows 8192 pan units per cell; adding half a cell, 4096, gives the cell's
    // middle. For example, a pan of -4096 puts the middle at pixel 0.
    return (doc.m_panX + 4096) * doc.m_pixelsPerCell / 8192;
}

TEST(MainFrame, FirstFilesOfAnEmptyDocumentAreShownWholeLaterOnesKeepTheView) {
    FrameHarness h;
    CMainFrame& frame = h.openShown();
    const std::string a = h.folder.write("A.BGL", lwmCellFile(100, 100));
    const std::string b = h.folder.write("B.BGL", lwmCellFile(101, 100));
    const int width = frame.map().width();
    const int height = frame.map().height();

    // A view left far away: the new cell comes to the middle at the fitted scale.
    h.doc.m_panX = -900000;
    frame.openQuietly({QString::fromStdString(a)});
    // The fitted scale makes one cell as large as the shorter side of the map.
    EXPECT_DOUBLE_EQ(h.doc.m_pixelsPerCell, std::min(width, height));
    EXPECT_NEAR(firstCellCentreX(h.doc), width / 2, 1.0);

    // More files keep the view as the user left it.
    h.doc.m_panX = 77;
    h.doc.m_panY = 33;
    // The document already holds data, so this file keeps the pan the user left.
    frame.openDropped({QString::fromStdString(b)});
    EXPECT_EQ(h.doc.m_panX, 77);
    EXPECT_EQ(h.doc.m_panY, 33);

    // Emptied, the document fits its next files again.
    frame.closeAll();
    frame.openDropped({QString::fromStdString(b)});
    EXPECT_NEAR(firstCellCentreX(h.doc), width / 2, 1.0);

    // Files opened before the window shows are fitted when it does.
    FrameHarness early;
    CMainFrame& hidden = early.open();
    hidden.openQuietly({QString::fromStdString(a)});
    hidden.resize(800, 600);
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    EXPECT_NEAR(firstCellCentreX(early.doc), hidden.map().width() / 2, 1.0);
    EXPECT_DOUBLE_EQ(early.doc.m_pixelsPerCell, std::min(hidden.map().width(), hidden.map().height()));
}

TEST(MainFrame, ExportMenuWritesTheBitmapOfTheChosenCell) {
    FrameHarness h;
    fixture::ScratchFolder drive;
    // The drive variable maps "C:\" to the scratch folder, so the default "C:\Temp.bmp" is written
    // there.
    testing::ScopedEnv c("TARNBROOK_DRIVE_C", drive.path());
    CMainFrame& frame = h.openShown();
    QAction* bitmap = frame.findChild<QAction*>("exportBitmap");
    EXPECT_FALSE(bitmap->isEnabled());
    frame.openQuietly({QString::fromStdString(h.folder.write("A.BGL", lwmCellFile(100, 100))),
                       QString::fromStdString(h.folder.write("B.BGL", lwmCellFile(101, 100)))});
    ASSERT_TRUE(bitmap->isEnabled());
    h.prompts.entries.clear();
    withModal<ExportDialog>([&] { bitmap->trigger(); },
                            [](ExportDialog& dialog) {
                                EXPECT_EQ(dialog.findChild<QLineEdit*>("fileName")->text(), "C:\\Temp.bmp");
                                EXPECT_EQ(dialog.findChild<QLineEdit*>("x2")->text(), "101");
                                EXPECT_EQ(dialog.sizeText().toStdString(), "2000 x 1000 (1 Mb)"); // 1954 Kb
                                QTest::mouseClick(button(dialog, "->"), Qt::LeftButton);
                                // Three pixels per cell make a much smaller bitmap than the size
                                // shown by default.
                                dialog.findChild<QLineEdit*>("pixelsPerCell")->setText("3");
                                QTest::mouseClick(button(dialog, "Save"), Qt::LeftButton);
                            });
    EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{"Bitmap saved."});
    // The bitmap is 194 bytes at this scale, and a text file of the same base name is written
    // beside it.
    EXPECT_EQ(std::filesystem::file_size(drive.path() + "/Temp.bmp"), 194u);
    EXPECT_TRUE(std::filesystem::exists(drive.path() + "/Temp.TXT"));
}

} // namespace
} // namespace tarnbrook
