#include "generator/display/map_view.h"
#include "generator/editor/editor_state.h"
#include "generator/model/test_bitmap.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/test_folder.h"
#include "generator/shell/ui/main_window.h"
#include "generator/shell/ui/picture_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace varnock {
namespace {

namespace fs = std::filesystem;

// The program's one application, made by whichever test of this binary runs first.
void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "gen_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The sample settings, drive C: in a test folder, and a bitmap "edit" in the working folder's
// bitmaps drawn from text rows: '2' is the sample's lake shore (an LWM line), '4' its road (a VTP
// line), '.' background.
class PanelsInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        for (const char* name : {"Varnock.ini", "Varnock.dat"})
            fs::copy_file(fs::path(VT_SOURCE_DIR) / "samples/demo/settings" / name,
                          folder.path() / "settings" / name);
        ::setenv("VARNOCK_DRIVE_C", (folder.path() / "c").c_str(), 1);
        window = std::make_unique<MainWindow>();
        window->show();
        window->startUp();
        bitmaps = fs::absolute(readInParameters(window->state().settings).bitmap).parent_path();
        fs::create_directories(bitmaps);
    }

    void TearDown() override {
        window.reset();
        ::unsetenv("VARNOCK_DRIVE_C");
    }

    void writeBitmap(const std::string& name, const std::vector<std::string>& rows) {
        const test::TestBitmap b = test::drawBitmap(rows, {{'.', 0}, {'2', 2}, {'4', 4}});
        const std::vector<std::uint8_t> bytes = test::encodeBmp(b);
        std::ofstream(bitmaps / (name + ".bmp"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    template <typename T> T* find(const QString& name) {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void click(const QString& name) {
        auto* b = find<QPushButton>(name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void type(const QString& name, const QString& text) {
        auto* box = find<QLineEdit>(name);
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void load(const QString& name) {
        type("Editor.Text2", name);
        click("Editor.LOAD");
        // Large pixels, so that a click of the widget lands on the pixel meant.
        ViewSettings& v = window->state().settings.view;
        v.bitmapOffsetX = 300;
        v.bitmapOffsetY = 300;
        v.pixelSize = 500;
    }

    // A mouse click on the middle of bitmap pixel (x, y) in the bitmap view.
    void clickPixel(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        const ViewSettings& v = window->state().settings.view;
        PictureWidget& picture = window->picture();
        const double px = v.bitmapOffsetX + x * v.pixelSize;
        const double py = v.bitmapOffsetY + y * v.pixelSize;
        const QPoint at(
            int(std::lround(px / kPictureWidth * picture.width())),
            int(std::lround(py / (RasterCanvas::kHeight * RasterCanvas::kUnitsPerPixel) * picture.height())));
        QTest::mouseClick(&picture, button, Qt::NoModifier, at);
    }

    int pixel(int x, int y) { return window->state().editor.bitmap.at(x, y); }
    std::string status() { return find<QLineEdit>("status")->text().toStdString(); }
    // The status line once the window's timers have run, waiting up to two seconds for `expected`.
    std::string statusAfterEvents(const std::string& expected) {
        for (int k = 0; k < 200 && status() != expected; ++k)
            QTest::qWait(10);
        return status();
    }

    TestFolder folder;
    std::unique_ptr<MainWindow> window;
    fs::path bitmaps;
};

const std::vector<std::string> kLake{
    "........................", //
    "........................", //
    "........................", //
    "........................", //
    "....222222222...........", //
    "....2.......2...........", //
    "....2.......2...........", //
    "....2.......2...........", //
    "....2.......2...........", //
    "....2.......2...........", //
    "....222222222...........", //
    "........................", //
    "........................", //
    "........................", //
    "........................", //
    "........................", //
};

TEST_F(PanelsInWindow, MouseToolsChangePixelsOnlyWhileEditingAndUndoAndSaveKeepThem) {
    writeBitmap("edit", kLake);
    type("Editor.Text2", "missing");
    click("Editor.LOAD");
    EXPECT_TRUE(status().starts_with("File not found! ")) << status();
    EXPECT_TRUE(status().ends_with("/bitmaps/missing.bmp")) << status();
    EXPECT_FALSE(window->state().editor.bitmap.loaded());

    load("edit");
    ASSERT_TRUE(window->state().editor.bitmap.loaded());
    EXPECT_EQ(window->display().mode, ViewMode::Bitmap);
    EXPECT_EQ(find<QLineEdit>("Form2.Text3")->text(), "24");

    // PICK COLOUR takes the lake's index as the working colour; POINTS paints with it and its
    // right click clears again.
    click("Editor.POINTS");
    click("Editor.PICKCOLOUR");
    EXPECT_EQ(find<QLineEdit>("Editor.Text3")->text(), "pick colour");
    clickPixel(4, 7);
    EXPECT_EQ(window->state().editor.workingColour, 2);
    EXPECT_EQ(status().rfind(" Colour  2 picked:", 0), 0u) << status();
    click("floating.POINTS");
    EXPECT_EQ(find<QLineEdit>("floating.MODE")->text(), "   points");
    clickPixel(18, 2);
    EXPECT_EQ(pixel(18, 2), 2);
    clickPixel(18, 2, Qt::RightButton);
    EXPECT_EQ(pixel(18, 2), 0);

    // LINES: the first click picks a line pixel, the second draws to the clicked pixel; UNDO
    // takes the line away again.
    click("Editor.LINES");
    clickPixel(20, 7);
    EXPECT_EQ(status(), "Not on line.");
    clickPixel(12, 7);
    EXPECT_EQ(status(), " First point picked - colour index  2");
    clickPixel(20, 7);
    EXPECT_EQ(status(), "Line added.");
    for (int x = 13; x <= 20; ++x)
        EXPECT_EQ(pixel(x, 7), 2) << x;
    click("Editor.UNDO");
    for (int x = 13; x <= 20; ++x)
        EXPECT_EQ(pixel(x, 7), 0) << x;
    EXPECT_EQ(pixel(12, 7), 2);

    // After EXIT the tools leave the bitmap alone.
    click("Editor.POINTS");
    click("Editor.EXIT");
    EXPECT_EQ(status(), " Edit mode cancelled.");
    clickPixel(18, 2);
    EXPECT_EQ(pixel(18, 2), 0);

    // SAVE writes the edited bitmap; loading it back gives the edit.
    click("Editor.EDIT");
    clickPixel(16, 14);
    ASSERT_EQ(pixel(16, 14), 2);
    type("Editor.Text19", "edited");
    click("Editor.SAVE");
    EXPECT_NE(status().find("edited.bmp"), std::string::npos) << status();
    load("edit");
    EXPECT_EQ(pixel(16, 14), 0);
    load("edited");
    EXPECT_EQ(pixel(16, 14), 2);
    EXPECT_EQ(pixel(4, 4), 2);
}

TEST_F(PanelsInWindow, SearchWalksThroughTheErrorsAndRepairFixesThem) {
    std::vector<std::string> rows = kLake;
    rows[5][5] = '2';   // a corner pixel inside the lake's top left corner
    rows[12][18] = '2'; // an isolated point
    writeBitmap("edit", rows);
    load("edit");

    click("Editor.SEARCH");
    EXPECT_EQ(status(), " Bitmap X, Y:  4,  4    Too many points / corner point: Right-click to delete.");
    EXPECT_TRUE(find<QWidget>("floating")->isVisible());
    EXPECT_EQ(window->state().settings.view.pixelSize, 100);
    // SKIP moves on past each error until the run ends with the count.
    std::vector<std::string> found{status()};
    for (int k = 0; k < 20 && find<QWidget>("floating")->isVisible(); ++k) {
        click("floating.SKIP");
        found.push_back(status());
    }
    EXPECT_FALSE(find<QWidget>("floating")->isVisible());
    EXPECT_EQ(found.end()[-2], " Bitmap X, Y:  18,  12    Isolated point: Right-click to delete.");
    const std::string done =
        "   Search for errors completed -  " + std::to_string(found.size() - 1) + " errors found.";
    EXPECT_EQ(found.back(), done);
    auto* list = find<QListWidget>("diagnostics");
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->item(list->count() - 1)->text().toStdString(), done);

    click("Editor.REPAIR");
    EXPECT_EQ(status().rfind("  Finished repairing bitmap.   Repair time:", 0), 0u) << status();
    EXPECT_EQ(pixel(4, 4), 0); // the corner pass rounds the corner
    EXPECT_EQ(pixel(18, 12), 0);
    click("Editor.SEARCH");
    EXPECT_EQ(status(), "   Edit run completed. No errors found.");
    // The green box of a clean run.
    int green = 0;
    const std::uint32_t* pixels = window->canvas().pixels();
    for (int k = 0; k < RasterCanvas::kWidth * RasterCanvas::kHeight; ++k)
        green += pixels[k] == pack({20, 200, 30});
    EXPECT_GT(green, 1000);
}

// Repairs by hand: with AUTO JUMP each edit is followed, DELAY later, by the search for the next
// error, until the run ends.
TEST_F(PanelsInWindow, AutoJumpSearchesOnAfterEachEdit) {
    // A clean octagon with a stub on its top side, and an isolated point.
    std::vector<std::string> rows(16, std::string(24, '.'));
    for (int x = 6; x <= 10; ++x)
        rows[4][std::size_t(x)] = rows[10][std::size_t(x)] = '2';
    for (int y : {5, 9})
        rows[std::size_t(y)][5] = rows[std::size_t(y)][11] = '2';
    for (int y = 6; y <= 8; ++y)
        rows[std::size_t(y)][4] = rows[std::size_t(y)][12] = '2';
    rows[3][8] = '2';
    rows[12][18] = '2';
    writeBitmap("edit", rows);
    load("edit");
    auto* autoJump = find<QCheckBox>("Editor.Check1");
    ASSERT_NE(autoJump, nullptr);
    autoJump->setChecked(true);
    type("Editor.Text1", "0");
    click("Editor.SEARCH");
    ASSERT_EQ(status(), " Bitmap X, Y:  8,  3    Too many points / corner point: Right-click to delete.");
    click("floating.POINTS");
    clickPixel(8, 3, Qt::RightButton);
    EXPECT_EQ(pixel(8, 3), 0);
    EXPECT_EQ(statusAfterEvents(" Bitmap X, Y:  18,  12    Isolated point: Right-click to delete."),
              " Bitmap X, Y:  18,  12    Isolated point: Right-click to delete.");
    clickPixel(18, 12, Qt::RightButton);
    EXPECT_EQ(statusAfterEvents("   Search for errors completed -  2 errors found."),
              "   Search for errors completed -  2 errors found.");
    EXPECT_FALSE(find<QWidget>("floating")->isVisible());
    EXPECT_FALSE(window->state().editor.editing);
}

TEST_F(PanelsInWindow, BridgeAndRoadButtons) {
    // A road from west to east across a lake, far enough from the edges for MAKE ROADS.
    std::vector<std::string> rows(80, std::string(100, '.'));
    for (int x = 10; x <= 90; ++x)
        rows[35][std::size_t(x)] = '4';
    for (int x = 30; x <= 60; ++x)
        rows[20][std::size_t(x)] = rows[50][std::size_t(x)] = '2';
    for (int y = 20; y <= 50; ++y)
        rows[std::size_t(y)][30] = rows[std::size_t(y)][60] = '2';
    writeBitmap("edit", rows);
    load("edit");
    const std::vector<std::uint8_t> before(window->state().editor.bitmap.data(),
                                           window->state().editor.bitmap.data() + 100 * 80);
    auto unchanged = [&] {
        return std::equal(before.begin(), before.end(), window->state().editor.bitmap.data());
    };

    // Widths the corridor squares cannot take are refused before anything changes.
    for (const auto& [box, button, message] :
         {std::tuple{"Editor.WIDTH1", "Editor.MAKEROADS", "  Road width 40 is too wide - the largest is 35."},
          std::tuple{"Editor.WIDTH2", "Editor.ROADEDGES",
                     "  Edge width 40 is too wide - the largest is 35."}}) {
        type(box, "40");
        click(button);
        EXPECT_EQ(status(), message);
        EXPECT_TRUE(unchanged()) << button;
    }

    click("Editor.BRIDGESEARCH");
    EXPECT_TRUE(unchanged());
    auto* list = find<QListWidget>("diagnostics");
    ASSERT_GE(list->count(), 1);
    const QString found = list->item(list->count() - 1)->text();
    EXPECT_TRUE(found.startsWith(" Bridge found at ")) << found.toStdString();
    // NEXT shows the crossing on the road's row, keeping the pixel size.
    click("Editor.BRIDGENEXT");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(window->state().settings.view.bitmapOffsetY, 2675 - 500 * 35);

    // With the lower bridge type 0 the road is cut over the water, with node points on the banks.
    click("Editor.MAKEBRIDGES");
    EXPECT_EQ(pixel(45, 35), 0);
    EXPECT_EQ(pixel(15, 35), 4);
    int nodes = 0;
    for (int x = 0; x < 100; ++x)
        nodes += pixel(x, 35) == 253;
    EXPECT_EQ(nodes, 2);
}

TEST_F(PanelsInWindow, ObjectsPanelListsAndUpdatePoly) {
    writeBitmap("demo", kLake); // the sample's project bitmap
    click("Form2.READDATA");
    GeneratorState& s = window->state();
    int lakePoint = 0;
    for (int i = 1; i <= s.store.readInCount && !lakePoint; ++i)
        if (!s.store.isSeparator(i) && s.store.type[std::size_t(i)] == 2)
            lakePoint = i;
    ASSERT_GT(lakePoint, 0);
    type("INDEX", QString::number(lakePoint));

    auto* palette = find<QListWidget>("Form5.List1");
    auto* assigned = find<QListWidget>("Form5.List2");
    const int before = palette->count();
    ASSERT_EQ(before, int(s.lists.objectsList.size()));
    type("Form5.SPEC", "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barn");
    click("Form5.ADDPALETTE");
    ASSERT_EQ(palette->count(), before + 1);
    EXPECT_EQ(s.lists.objectsList.back(), "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barn");
    // The lower ADD assigns the selected palette entry, with a blank before its "z".
    palette->setCurrentRow(before);
    click("Form5.ADDSELECTED");
    ASSERT_EQ(assigned->count(), 1);
    click("Form5.UPDATEPOLY");
    EXPECT_EQ(s.lists.objectAssignments[2],
              "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barn z");
    // Double-clicking the lake on the map fills the assigned list from its assignment again.
    assigned->setCurrentRow(0);
    click("Form5.DELETEASSIGNED");
    ASSERT_EQ(assigned->count(), 0);
    const PicturePosition at = MapTransform::of(s.settings.view).pictureOf(s.store, lakePoint);
    PictureWidget& picture = window->picture();
    const QPoint widgetAt = picture.toWidget(at).toPoint();
    QTest::mouseDClick(&picture, Qt::LeftButton, Qt::NoModifier, widgetAt);
    ASSERT_EQ(assigned->count(), 1);
    EXPECT_EQ(assigned->item(0)->text().toStdString(),
              "building 20 1 5,10 left 1,3 1,2 1,4 1,9 1,9 1,9 1,9 1,9 1,9 barn ");

    // DELETE with the entry selected removes it from the palette the settings save.
    palette->setCurrentRow(before);
    click("Form5.DELETEPALETTE");
    EXPECT_EQ(int(s.lists.objectsList.size()), before);

    auto* side = find<QLineEdit>("Form5.Text5");
    std::vector<std::string> sides;
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(side, Qt::LeftButton);
        sides.push_back(s.settings.objects.side);
    }
    EXPECT_EQ(sides, (std::vector<std::string>{"left", "right", "both"}));
}

// WRITE FILES with the sample's Objects settings, dynamic objects left out (no compiler here):
// trees along the lake, marked on the map; CALL AIRPORT then finds no airport.exe.
TEST_F(PanelsInWindow, WriteFilesPlacesObjectsAndCallAirportSaysWhatIsMissing) {
    writeBitmap("demo", kLake);
    click("Form2.READDATA");
    GeneratorState& s = window->state();
    s.lists.objectAssignments[2] =
        "TREES_1\\TRST20_3.API 400 1 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 treesz";
    auto* dynamic = find<QCheckBox>("Form5.Check3");
    ASSERT_TRUE(dynamic && dynamic->isChecked());
    dynamic->setChecked(false);
    ASSERT_TRUE(s.settings.objects.staticObjects);

    click("Form5.WRITEFILES");
    EXPECT_EQ(status().rfind("Finished creating Airport objects", 0), 0u) << status();
    const fs::path apt = bitmaps.parent_path() / "demo_apt.apt";
    ASSERT_TRUE(fs::exists(apt));
    int red = 0;
    const std::uint32_t* pixels = window->canvas().pixels();
    for (int k = 0; k < RasterCanvas::kWidth * RasterCanvas::kHeight; ++k)
        red += pixels[k] == pack({255, 0, 0});
    EXPECT_GT(red, 0);

    click("Form5.CALLAIRPORT");
    EXPECT_EQ(status().rfind("**** airport.exe could not be started", 0), 0u) << status();
}

// The Tools panel's area of the import tests: 64 x 48 pixels over 0.4 x 0.3 degrees round 51.5 N, 1 W.
void setImportArea(ToolsPanel& t, const std::string& file) {
    t.outputBitmapWidth = "64";
    t.outputBitmapHeight = "48";
    t.centreLatitude = "51.5";
    t.centreLongitude = "-1.0";
    t.sizeX = "0.4";
    t.sizeY = "0.3";
    t.dataFile = file;
}

TEST_F(PanelsInWindow, ImportButtonsDrawIntoTheEditorBitmapAndSetBounds) {
    ToolsPanel& t = window->state().settings.tools;
    setImportArea(t, "coast.bln");
    window->refresh();
    writeBitmap("blank", {"....", "...."});
    // A closed square coastline of type 1 (P1), inside the area.
    std::ofstream(bitmaps.parent_path() / "coast.bln")
        << "1\n-1.15,51.6\n-0.85,51.6\n-0.85,51.4\n-1.15,51.4\n-1.15,51.6\n";

    click("Tools.IMPORTLOAD");
    const EditorBitmap& b = window->state().editor.bitmap;
    ASSERT_TRUE(b.loaded()) << status();
    EXPECT_EQ(b.width(), 64);
    EXPECT_EQ(window->display().mode, ViewMode::Bitmap);
    int drawn = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            drawn += b.at(x, y) == 1;
    EXPECT_GT(drawn, 60); // four sides of about 48 and 32 pixels

    // SET BOUNDS puts the data's extent into the Tools panel's boxes.
    click("Tools.SETBOUNDS");
    EXPECT_EQ(status(), " Bounds set.");
    EXPECT_EQ(t.sizeX, ".3");
    EXPECT_EQ(find<QLineEdit>("Tools.Text21")->text().toStdString(), t.sizeX);
}

// A GeoJSON FeatureCollection of `count` round lakes of kind "lake" across the import area, each
// ring of `points` positions.
std::string geoJsonLakes(int count, int points) {
    std::string text = R"({"type": "FeatureCollection", "features": [)";
    for (int k = 0; k < count; ++k) {
        text += std::string(k ? "," : "") +
                R"({"type": "Feature", "properties": {"kind": "lake"}, "geometry": {"type": "Polygon", "coordinates": [[)";
        const double lon = -1.15 + 0.3 * k / std::max(1, count - 1), lat = 51.5;
        for (int p = 0; p <= points; ++p) {
            const double a = 2 * M_PI * (p % points) / points;
            text += (p ? "," : "") + ("[" + std::to_string(lon + 0.02 * std::cos(a)) + "," +
                                      std::to_string(lat + 0.02 * std::sin(a)) + "]");
        }
        text += "]]}}";
    }
    return text + "]}";
}

template <typename T> T* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return qobject_cast<T*>(w);
    return nullptr;
}

TEST_F(PanelsInWindow, MappingFileIsChosenAndAFaultyOneRefusedInAMessageBox) {
    const fs::path working = bitmaps.parent_path();
    setImportArea(window->state().settings.tools, "lakes.geojson");
    window->refresh();
    writeBitmap("blank", {"....", "...."});
    std::ofstream(working / "lakes.geojson") << geoJsonLakes(2, 32);
    std::ofstream(working / "roads.map") << "# lakes drawn as roads\nlakes|kind=lake -> 4\n";
    std::ofstream(working / "broken.map") << "lakes|kind=lake -> 4\n\nlakes 4\n";
    auto* shown = find<QLineEdit>("Tools.mappingFile");
    ASSERT_NE(shown, nullptr);

    // MAPPING... opens the chooser; the file is picked in it as a user would.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close(); // not the chooser: end it rather than wait on it
            FAIL() << "MAPPING... opened no file chooser";
        }
        chooser->selectFile(QString::fromStdString((working / "roads.map").string()));
        QMetaObject::invokeMethod(chooser, "accept");
    });
    click("Tools.MAPPING");
    EXPECT_EQ(window->state().importMapping, "roads.map") << "a file in the working folder is named without it";
    EXPECT_EQ(shown->text().toStdString(), "roads.map");
    EXPECT_EQ(window->findChild<QMessageBox*>("mappingFaults"), nullptr);

    window->chooseMappingFile(working / "broken.map");
    auto* box = window->findChild<QMessageBox*>("mappingFaults");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_NE(box->text().toStdString().find("broken.map:3: expected \"LAYER -> INDEX\""), std::string::npos)
        << box->text().toStdString();
    EXPECT_EQ(window->state().importMapping, "roads.map") << "the faulty file leaves the mapping as it was";
    EXPECT_EQ(shown->text().toStdString(), "roads.map");
    box->close();

    // The chosen rules reach the import: the lakes take index 4, not the line types' default.
    click("Tools.IMPORTLOAD");
    const EditorBitmap& b = window->state().editor.bitmap;
    ASSERT_TRUE(b.loaded()) << status();
    int roads = 0, other = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            roads += b.at(x, y) == 4;
            other += b.at(x, y) != 4 && b.at(x, y) != 0;
        }
    EXPECT_GT(roads, 20);
    EXPECT_EQ(other, 0);

    click("Tools.NOMAPPING");
    EXPECT_EQ(window->state().importMapping, "");
    EXPECT_EQ(shown->text().toStdString(), "(line type defaults)");
    click("Tools.IMPORTLOAD");
    ASSERT_TRUE(b.loaded()) << status();
    int drawn = 0;
    roads = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            drawn += b.at(x, y) != 0;
            roads += b.at(x, y) == 4;
        }
    EXPECT_GT(drawn, 20);
    EXPECT_EQ(roads, 0) << "polygons take the first water line type again";
}

TEST_F(PanelsInWindow, LongImportShowsABarThatAdvancesAndItsStopLeavesTheBitmap) {
    setImportArea(window->state().settings.tools, "lakes.geojson");
    window->refresh();
    writeBitmap("blank", {"....", "...."});
    std::ofstream(bitmaps.parent_path() / "lakes.geojson") << geoJsonLakes(6, 8000);

    // The bar is watched from outside, as often as the window lets its events through.
    std::vector<int> seen;
    bool stop = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* bar = topLevel<QProgressDialog>("importProgress");
        if (!bar || !bar->isVisible())
            return;
        if (seen.empty() || seen.back() != bar->value())
            seen.push_back(bar->value());
        if (stop && bar->value() > 0)
            if (auto* button = bar->findChild<QPushButton*>())
                button->click();
    });
    watch.start();

    click("Tools.IMPORTLOAD");
    const EditorBitmap& b = window->state().editor.bitmap;
    ASSERT_TRUE(b.loaded()) << status();
    EXPECT_EQ(status(), "Import completed.");
    ASSERT_GE(seen.size(), 4u) << "the bar moves while the lakes are read and drawn";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 500);
    EXPECT_GT(seen.back(), 900);
    EXPECT_EQ(topLevel<QProgressDialog>("importProgress"), nullptr) << "the bar goes with the import";

    // STOP: the import ends and the editor bitmap is the one imported before.
    std::vector<int> before;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            before.push_back(b.at(x, y));
    std::ofstream(bitmaps.parent_path() / "lakes.geojson") << geoJsonLakes(5, 8000);
    seen.clear();
    stop = true;
    click("Tools.IMPORTLOAD");
    EXPECT_EQ(status(), "Import stopped: the editor bitmap is left as it was.");
    EXPECT_FALSE(seen.empty());
    std::vector<int> after;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            after.push_back(b.at(x, y));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(window->isEnabled()) << "the window answers again";
}

TEST_F(PanelsInWindow, MapFilesSaveAndQuickLoadAndDebugLists) {
    writeBitmap("demo", kLake);
    click("Form2.READDATA");
    GeneratorState& s = window->state();
    const int last = s.store.lastIndex;
    ASSERT_GT(last, 10);
    click("Form2.MAPSAVE");
    EXPECT_TRUE(fs::exists(bitmaps / "maps" / "demo_n8x.map"));
    const auto types = s.store.type;
    s.store.lastIndex = 0;
    std::fill(s.store.type.begin(), s.store.type.end(), std::int16_t{0});
    click("Form2.MAPQUICKLOAD");
    EXPECT_EQ(s.store.lastIndex, last);
    EXPECT_TRUE(s.store.type == types);
    EXPECT_EQ(window->display().mode, ViewMode::Map);

    type("INDEX", "0");
    click("Tools.DEBUG");
    auto* list = find<QListWidget>("diagnostics");
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 2);
    EXPECT_NE(list->item(0)->text().indexOf("n8x"), -1) << list->item(0)->text().toStdString();
    click("Tools.DEBUG+");
    EXPECT_GE(find<QLineEdit>("INDEX")->text().toInt(), 25); // on past empty slots
}

} // namespace
} // namespace varnock
