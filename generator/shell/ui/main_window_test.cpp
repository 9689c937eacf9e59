#include "generator/shell/ui/main_window.h"

#include "generator/display/canvas.h"
#include "generator/display/map_view.h"
#include "generator/display/navigation.h"
#include "generator/display/view_settings.h"
#include "generator/linetypes/line_type_panel.h"
#include "generator/model/test_bitmap.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/settings_paths.h"
#include "generator/shell/test_folder.h"
#include "generator/shell/ui/picture_widget.h"
#include "generator/shell/ui/process_runner_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

// The system's font configuration keeps a few blocks until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace varnock {
namespace {

namespace fs = std::filesystem;

// One application for the whole run. It is never destroyed: at exit Qt's own statics (the test
// pointing device) would otherwise be torn down in an order that crashes.
QApplication& application() {
    static int argc = 1;
    static char name[] = "gen_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The sample project's settings as the current folder's defaults, drive C: inside the test
// folder, and in the sample's working folder a 200 x 150 project bitmap "demo" drawn with the sample's line
// types: a lake outline (index 2), a river (3) and a road (4).
class GeneratorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        for (const char* name : {"Varnock.ini", "Varnock.dat"})
            fs::copy_file(fs::path(VT_SOURCE_DIR) / "samples/demo/settings" / name,
                          folder.path() / "settings" / name);
        ::setenv("VARNOCK_DRIVE_C", (folder.path() / "c").c_str(), 1);
        test::TestBitmap b;
        b.width = 200;
        b.height = 150;
        b.palette = test::testPalette();
        b.pixels.assign(std::size_t(b.width * b.height), 0);
        auto set = [&](int x, int y, int c) { b.pixels[std::size_t(y * b.width + x)] = std::uint8_t(c); };
        for (int x = 40; x <= 100; ++x) {
            set(x, 30, 2);
            set(x, 80, 2);
        }
        for (int y = 30; y <= 80; ++y) {
            set(40, y, 2);
            set(100, y, 2);
        }
        for (int k = 0; k < 60; ++k)
            set(120 + k, 20 + k, 3);
        for (int x = 10; x <= 190; ++x)
            set(x, 120, 4);
        window = std::make_unique<MainWindow>();
        window->show();
        window->startUp();
        // Where the sample's working folder puts the project bitmap.
        const fs::path bitmap = readInParameters(window->state().settings).bitmap;
        fs::create_directories(fs::absolute(bitmap).parent_path());
        const std::vector<std::uint8_t> bytes = test::encodeBmp(b);
        std::ofstream(bitmap, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    void TearDown() override {
        saveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        window.reset();
        ::unsetenv("VARNOCK_DRIVE_C");
    }

    // With VT_SCREENSHOT_DIR set, each test leaves a picture of the window as it ended, for
    // looking at the window the way a user sees it.
    void saveScreenshot(const std::string& name) {
        if (const char* dir = std::getenv("VT_SCREENSHOT_DIR"); dir && window)
            window->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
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

    // A double click as a user makes it: the first click, then the second.
    static void doubleClick(QListWidget* list, QListWidgetItem* item) {
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // A click on the box itself, where a user clicks.
    void toggle(const QString& name) {
        auto* box = find<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    void type(const QString& name, const QString& text) {
        auto* box = find<QLineEdit>(name);
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // How many pixels of the picture have colour c.
    int pixelsOf(Rgb c) {
        int n = 0;
        for (int y = 0; y < window->canvas().height(); ++y)
            for (int x = 0; x < window->canvas().width(); ++x)
                n += window->canvas().pixel(x, y) == c;
        return n;
    }

    static Rgb paletteColour(int index) {
        const PaletteEntry p = test::testPalette()[std::size_t(index)];
        return {p.red, p.green, p.blue};
    }

    TestFolder folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(GeneratorWindow, StartsWithTheSampleSettingsAndReadsTheBitmapIn) {
    GeneratorState& s = window->state();
    EXPECT_EQ(find<QLineEdit>("Form2.Text1")->text(), "demo");
    EXPECT_EQ(find<QLineEdit>("Form2.Text19")->text(), "51.5");
    EXPECT_EQ(find<QLineEdit>("analyse.Text39")->text(), "3");
    EXPECT_NE(s.lineTypes.records[2].find("lake shore"), std::string::npos);
    EXPECT_EQ(find<QListWidget>("Form3.List2")->count(), int(s.lists.parameterList.size()));
    EXPECT_EQ(find<QListWidget>("Form3.List1")->count(), 199);
    EXPECT_EQ(find<QLineEdit>("INDEX")->text(), "0");
    // Entry 0 is only a placeholder: no position is shown for it.
    EXPECT_EQ(find<QLineEdit>("LAT")->text(), "");
    EXPECT_EQ(find<QLineEdit>("N8Y")->text(), "");
    EXPECT_FALSE(find<QListWidget>("diagnostics")->isVisible());

    click("READDATA");
    EXPECT_GT(s.store.lastIndex, 100) << s.store.lastIndex;
    EXPECT_GE(s.store.readInCount, 1);
    // The IMAGE SIZE boxes take the bitmap's size, and the map is centred on the data.
    EXPECT_EQ(find<QLineEdit>("Form2.Text3")->text(), "200");
    EXPECT_EQ(find<QLineEdit>("Form2.Text4")->text(), "150");
    EXPECT_NE(s.settings.view.centreX, 0);
    // Each traced line is drawn in its palette colour.
    for (int index : {2, 3, 4})
        EXPECT_GT(pixelsOf(paletteColour(index)), 20) << index;

    // The map is zoomed to the data: every traced point lies in the picture, and together they
    // reach across most of its width or height instead of a corner of grid.
    const MapTransform transform = MapTransform::of(s.settings.view);
    double left = kPictureWidth, right = 0, top = kPictureHeight, bottom = 0;
    for (int i = 7; i <= s.store.lastIndex; ++i) {
        if (s.store.isSeparator(i))
            continue;
        const PicturePosition at = transform.pictureOf(s.store, i);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, kPictureWidth);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, kPictureHeight);
    EXPECT_TRUE(right - left > 0.6 * kPictureWidth || bottom - top > 0.6 * kPictureHeight)
        << left << " " << right << " " << top << " " << bottom;

    // Zooming in twice with "++" multiplies the map scale by 16; the lake's points spread over
    // more pixels.
    const double zoomAfterReadIn = s.settings.view.zoom;
    const int lakePixels = pixelsOf(paletteColour(2));
    click("zoom++");
    click("zoom++");
    EXPECT_DOUBLE_EQ(s.settings.view.zoom, zoomAfterReadIn * 16);
    EXPECT_NE(pixelsOf(paletteColour(2)), lakePixels);
}

TEST_F(GeneratorWindow, AutoRunWritesBothSourcesAndStopsAtAMissingCompiler) {
    GeneratorState& s = window->state();
    const fs::path working = fs::absolute(readInParameters(s.settings).bitmap).parent_path().parent_path();
    if (s.settings.mainWindow.compile)
        toggle("analyse.Check1");
    ASSERT_FALSE(s.settings.mainWindow.compile);
    click("AUTORUN");
    const QString status = find<QLineEdit>("status")->text();
    EXPECT_TRUE(status.startsWith("Finished reading data and writing ASM files....")) << status.toStdString();
    const std::string out = trimmedProjectName(s.settings.main.outputFile);
    for (const char* suffix : {"_LWM.asm", "_VTP.asm"}) {
        const fs::path file = working / (out + suffix);
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_GT(fs::file_size(file), 100u) << file;
    }
    EXPECT_GT(s.store.lastIndex, 100);

    // With COMPILE and no compiler in the working folder the run ends at the failed compile,
    // and never says it finished.
    toggle("analyse.Check1");
    ASSERT_TRUE(s.settings.mainWindow.compile);
    click("AUTORUN");
    EXPECT_FALSE(find<QLineEdit>("status")->text().startsWith("Finished"))
        << find<QLineEdit>("status")->text().toStdString();
    EXPECT_FALSE(fs::exists(working / (out + "_LWM.bgl")));
}

TEST_F(GeneratorWindow, MapStaysDrawnAfterWriteVtp) {
    GeneratorState& s = window->state();
    if (s.settings.mainWindow.compile)
        toggle("analyse.Check1");
    click("READDATA");
    // The map's grid lines are, after the background, the commonest colour of the picture.
    const auto commonest = [&] {
        std::map<std::uint32_t, int> counts;
        const std::uint32_t* pixels = window->canvas().pixels();
        for (int k = 0; k < window->canvas().width() * window->canvas().height(); ++k)
            ++counts[pixels[k]];
        std::vector<std::pair<int, std::uint32_t>> byCount;
        for (const auto& [colour, n] : counts)
            byCount.emplace_back(n, colour);
        std::sort(byCount.rbegin(), byCount.rend());
        return byCount;
    };
    const auto before = commonest();
    ASSERT_GE(before.size(), 2u);
    const auto [gridPixels, grid] = before[1];
    // Each writing prints a line over the picture, and a full page of lines clears it. Written
    // again and again, the map must still be there afterwards, not only the dots of the groups.
    for (int k = 0; k < 32; ++k)
        click("WRITEVTP");
    EXPECT_TRUE(find<QLineEdit>("status")->text().startsWith("Finished writing VTP"))
        << find<QLineEdit>("status")->text().toStdString();
    int gridAfter = 0;
    for (const auto& [n, colour] : commonest())
        gridAfter += colour == grid ? n : 0;
    EXPECT_GT(gridAfter, gridPixels * 9 / 10);
    EXPECT_GT(pixelsOf(paletteColour(2)), 20);
}

TEST_F(GeneratorWindow, PointButtonsAndClicksSelectPoints) {
    GeneratorState& s = window->state();
    click("READDATA");
    click("point+");
    const int first = s.store.selectedPoint;
    EXPECT_GT(first, 0);
    EXPECT_EQ(find<QLineEdit>("INDEX")->text(), QString::number(first));
    EXPECT_FALSE(find<QLineEdit>("LAT")->text().isEmpty());
    type("INDEX", "0");
    click("point-"); // below 0 wraps to the last point index, passing over empty slots
    int last = s.store.lastIndex;
    while (s.store.x13[std::size_t(last)] == 0)
        --last;
    EXPECT_EQ(find<QLineEdit>("INDEX")->text(), QString::number(last));

    // A click on the picture selects the nearest point and marks it in green.
    const int target = s.store.readInCount / 2;
    const PicturePosition at = MapTransform::of(s.settings.view).pictureOf(s.store, target);
    PictureWidget& picture = window->picture();
    const QPoint widgetAt = picture.toWidget(at).toPoint();
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, widgetAt);
    const int clicked = find<QLineEdit>("INDEX")->text().toInt();
    const PicturePosition got = MapTransform::of(s.settings.view).pictureOf(s.store, clicked);
    EXPECT_LT(std::abs(got.x - at.x), 50);
    EXPECT_LT(std::abs(got.y - at.y), 50);
    EXPECT_GT(pixelsOf({0, 255, 0}), 0);
    // The status line shows the line type of the clicked line.
    EXPECT_TRUE(find<QLineEdit>("status")->text().startsWith("Colour index "))
        << find<QLineEdit>("status")->text().toStdString();
}

TEST_F(GeneratorWindow, LineTypeBoxesCycleOnClick) {
    auto* target = find<QLineEdit>("Form3.Text20");
    auto* water = find<QLineEdit>("Form3.Text19");
    ASSERT_TRUE(target && water);
    EXPECT_EQ(target->text(), "both");
    std::vector<QString> seen;
    for (int k = 0; k < 4; ++k) {
        QTest::mouseClick(target, Qt::LeftButton);
        seen.push_back(target->text());
    }
    EXPECT_EQ(seen, (std::vector<QString>{"area", "lwm", "vtp", "both"}));
    EXPECT_EQ(window->lineTypePanel().boxes.target, "both");
    QTest::mouseClick(water, Qt::LeftButton);
    EXPECT_EQ(water->text(), "land");
    QTest::mouseClick(water, Qt::LeftButton);
    EXPECT_EQ(water->text(), "water");
}

TEST_F(GeneratorWindow, AddedParameterLineGoesIntoTheTableOnDoubleClick) {
    GeneratorState& s = window->state();
    click("READDATA");
    // Select a point of the lake, whose colour index is 2.
    int lakePoint = 0;
    for (int i = 1; i <= s.store.readInCount && !lakePoint; ++i)
        if (!s.store.isSeparator(i) && s.store.type[std::size_t(i)] == 2 && s.store.x13[std::size_t(i)] != 0)
            lakePoint = i;
    ASSERT_GT(lakePoint, 0);
    type("INDEX", QString::number(lakePoint));
    click("point+");
    click("point-");
    ASSERT_EQ(s.store.selectedPoint, lakePoint);

    type("Form3.Text18", "1070");
    type("Form3.Text17", "reservoir");
    const std::size_t before = s.lists.parameterList.size();
    click("Form3.ADD");
    ASSERT_EQ(s.lists.parameterList.size(), before + 1);
    const std::string record = s.lists.parameterList.back();
    EXPECT_EQ(record, buildRecord(window->lineTypePanel().boxes));
    EXPECT_EQ(record.substr(0, 5), "1070,");

    auto* list = find<QListWidget>("Form3.List2");
    ASSERT_EQ(list->count(), int(before + 1));
    QListWidgetItem* item = list->item(list->count() - 1);
    list->setCurrentItem(item);
    doubleClick(list, item);
    EXPECT_EQ(s.lineTypes.records[2], record);
}

TEST_F(GeneratorWindow, ProjectSettingsSaveAndLoadBack) {
    type("Form2.Text21", "0.75");
    toggle("Form2.Check3");
    click("Form2.SAVE");
    const std::string confirmation = find<QLineEdit>("status")->text().toStdString();
    EXPECT_TRUE(confirmation.starts_with(" Settings saved: settings\\demo.ini -> /")) << confirmation;
    EXPECT_TRUE(confirmation.ends_with("/settings/demo.ini")) << confirmation;
    const std::string saved = folder.read("settings/demo.ini");
    EXPECT_NE(saved.find("\r\n0.75\r\n"), std::string::npos);
    EXPECT_EQ(saved.back(), 'Z');
    EXPECT_TRUE(fs::exists(folder.path() / "settings/demo.dat"));

    type("Form2.Text21", "9");
    toggle("Form2.Check3");
    click("Form2.LOAD");
    EXPECT_EQ(find<QLineEdit>("Form2.Text21")->text(), "0.75");
    EXPECT_TRUE(find<QCheckBox>("Form2.Check3")->isChecked());
    EXPECT_EQ(window->state().settings.main.sizeX, "0.75");

    // Choosing a bitmap in a sub-folder of bitmaps names the project sub\name and loads its file.
    std::string lakes = saved;
    lakes.replace(0, 4, "north\\lakes");
    lakes.replace(lakes.find("\r\n0.75\r\n"), 8, "\r\n0.6\r\n");
    folder.write("settings/north/lakes.ini", lakes);
    window->chooseBitmap((folder.path() / "bitmaps/north").string(), "lakes.bmp");
    EXPECT_EQ(find<QLineEdit>("Form2.Text1")->text(), "north\\lakes");
    EXPECT_EQ(find<QLineEdit>("Form2.Text21")->text(), "0.6");

    // FINISH saves the default settings before the window goes.
    type("Form2.Text12", "d:\\sim");
    click("FINISH");
    EXPECT_TRUE(window->finished());
    EXPECT_NE(folder.read("settings/Varnock.ini").find("\r\nd:\\sim\r\n"), std::string::npos);
}

TEST_F(GeneratorWindow, BitmapViewAndDiagnosticsJump) {
    GeneratorState& s = window->state();
    click("READDATA");
    click("Editor.VIEW");
    EXPECT_EQ(window->display().mode, ViewMode::Bitmap);
    // The pixel grid is drawn in palette colours; FRAME fits the 200 x 150 bitmap and back.
    click("Editor.FRAME");
    EXPECT_EQ(s.settings.view.pixelSize, 48); // R(min(16000 / 200, 10500 / 150 / 1.45))
    std::set<std::uint32_t> lineColours;
    for (int c = 1; c < 256; ++c)
        if (c != 100) // the test palette's grey entry
            lineColours.insert(pack(paletteColour(c)));
    int drawn = 0;
    const std::uint32_t* pixels = window->canvas().pixels();
    for (int k = 0; k < RasterCanvas::kWidth * RasterCanvas::kHeight; ++k)
        drawn += lineColours.count(pixels[k]) > 0;
    EXPECT_GT(drawn, 200);
    click("Editor.FRAME");
    EXPECT_EQ(s.settings.view.pixelSize, 10);

    window->reporter().diagnostic(" 120  45  break in line");
    click("DIAGNOSTICS");
    auto* list = find<QListWidget>("diagnostics");
    ASSERT_TRUE(list->isVisible());
    QListWidgetItem* item = list->item(list->count() - 1);
    doubleClick(list, item);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(find<QLineEdit>("status")->text(), "120  45  773  774");
    EXPECT_EQ(s.settings.view.bitmapOffsetX, 8100 - 10 * 120);
    EXPECT_EQ(s.settings.view.bitmapOffsetY, 2675 - 10 * 45);
}

// The window's runner: the compiler's error output goes to the diagnostics list line by line, the
// exit code comes back, arguments arrive as they were given (no shell in between), and a missing
// program is said to be missing rather than run.
TEST_F(GeneratorWindow, FitsA1366By768ScreenWithEveryRowOfButtonsInSight) {
    // The window's frame and a task bar take some of the screen.
    const QSize room(1366 - 16, 768 - 70);
    const QSize least = window->minimumSizeHint();
    EXPECT_LE(least.width(), room.width()) << least.width();
    EXPECT_LE(least.height(), room.height()) << least.height();
    window->resize(room);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), room);
    for (const char* name : {"READDATA", "FINISH", "RUNFS", "RECALL", "NEXTPOLY", "poly++", "Form1.EDITOR"}) {
        auto* b = find<QPushButton>(name);
        ASSERT_NE(b, nullptr);
        const QRect at(b->mapTo(window.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(window->rect().contains(at)) << name;
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << name;
    }
    // A longitude with its minus sign shows whole.
    auto* longitude = find<QLineEdit>("LONG");
    EXPECT_GT(longitude->width(), longitude->fontMetrics().horizontalAdvance("-179.9853516"));
}

TEST_F(GeneratorWindow, PictureKeepsItsShapeAndClicksFollowIt) {
    PictureWidget& picture = window->picture();
    const double shape = double(RasterCanvas::kWidth) / RasterCanvas::kHeight;
    const double bottom = RasterCanvas::kHeight * RasterCanvas::kUnitsPerPixel;
    for (QSize size : {QSize(1366 - 16, 768 - 70), QSize(1100, 900), QSize(1900, 700)}) {
        window->resize(size);
        QApplication::processEvents();
        const QRect r = picture.imageRect();
        SCOPED_TRACE(std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
        EXPECT_NEAR(double(r.width()) / r.height(), shape, 0.01);
        EXPECT_TRUE(r.width() == picture.width() || r.height() == picture.height());
        EXPECT_TRUE(picture.rect().contains(r));
        // The picture's corners are the picture's corners, wherever it sits in the widget.
        const PicturePosition topLeft = picture.toPicture(r.topLeft());
        const PicturePosition bottomRight = picture.toPicture(QPointF(r.left() + r.width(), r.top() + r.height()));
        EXPECT_NEAR(topLeft.x, 0, 1e-6);
        EXPECT_NEAR(topLeft.y, 0, 1e-6);
        EXPECT_NEAR(bottomRight.x, kPictureWidth, 1);
        EXPECT_NEAR(bottomRight.y, bottom, 1);
        const QPointF back = picture.toWidget({8100, 5350});
        EXPECT_NEAR(picture.toPicture(back).x, 8100, 1e-6);
        EXPECT_NEAR(picture.toPicture(back).y, 5350, 1e-6);
    }
}

TEST_F(GeneratorWindow, MouseWheelZoomsTheViewShown) {
    ViewSettings& v = window->state().settings.view;
    PictureWidget& picture = window->picture();
    const QPointF centre = picture.rect().center();
    auto turn = [&](int angle) {
        QWheelEvent wheel(centre, picture.mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picture, &wheel);
    };
    // The map: a notch away doubles the scale as "+" does; two notches back halve it twice; a
    // fine wheel's half notches add up to one.
    const double zoom = v.zoom;
    turn(120);
    EXPECT_DOUBLE_EQ(v.zoom, zoom * 2);
    turn(-240);
    EXPECT_DOUBLE_EQ(v.zoom, zoom / 2);
    turn(60);
    EXPECT_DOUBLE_EQ(v.zoom, zoom / 2);
    turn(60);
    EXPECT_DOUBLE_EQ(v.zoom, zoom);

    // The bitmap view zooms its pixels instead, as its "+" does, and leaves the map's zoom (which
    // READ DATA has fitted to the data) alone.
    click("READDATA");
    click("Editor.VIEW");
    ASSERT_EQ(window->display().mode, ViewMode::Bitmap);
    ViewSettings expected = v;
    zoomBitmap(expected, 1.5);
    turn(120);
    EXPECT_EQ(v.pixelSize, expected.pixelSize);
    EXPECT_EQ(v.bitmapOffsetX, expected.bitmapOffsetX);
    EXPECT_DOUBLE_EQ(v.zoom, expected.zoom);
}

TEST_F(GeneratorWindow, BitmapBrowsedFromABitmapsFolderGivesTheWorkingFolderOnAFirstRun) {
    fs::create_directories(folder.path() / "c/proj/bitmaps");
    fs::create_directories(folder.path() / "c/proj/maps");
    fs::create_directories(folder.path() / "home/Proj/Bitmaps/north");
    const std::string outside = fs::weakly_canonical(folder.path() / "home/Proj").string();
    struct Case {
        std::string working;  // WORKING DIRECTORY before
        const char* browsed;  // the bitmap's folder, in the test folder
        std::string expected; // WORKING DIRECTORY after
        std::string status;   // part of the status line after
    };
    const Case cases[] = {
        {"c:\\varnock", "c/proj/bitmaps", "c:\\proj", "set to the bitmap's project folder c:\\proj"},
        {"C:\\Varnock", "home/Proj/Bitmaps/north", outside, outside},
        {"d:\\elsewhere", "c/proj/bitmaps", "d:\\elsewhere", "project folder is c:\\proj; WORKING DIRECTORY stays"},
        {"c:\\proj", "c/proj/bitmaps", "c:\\proj", ""},
        {"c:\\varnock", "c/proj/maps", "c:\\varnock", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working + " " + c.browsed);
        window->state().settings.main.workingFolder = c.working;
        window->chooseBitmap((folder.path() / c.browsed).string(), "demo.bmp");
        EXPECT_EQ(window->state().settings.main.workingFolder, c.expected);
        EXPECT_EQ(find<QLineEdit>("Form2.Text2")->text().toStdString(), c.expected);
        const std::string status = find<QLineEdit>("status")->text().toStdString();
        if (c.status.empty())
            EXPECT_EQ(status, "");
        else
            EXPECT_NE(status.find(c.status), std::string::npos) << status;
    }
}

TEST(QtProcessRunnerTest, ExitCodeErrorOutputArgumentsAndMissingProgram) {
    application();
    TestFolder folder;
    const fs::path program = folder.path() / "fake bglc.exe";
    std::ofstream(program) << "#!/bin/sh\n"
                              "printf '%s' \"$1\" > \"$2\"\n"
                              "echo 'demo_LWM.asm:3: unknown macro' >&2\n"
                              "echo 'demo_LWM.asm:9: value out of range' >&2\n"
                              "exit 4\n";
    fs::permissions(program, fs::perms::owner_all);
    const fs::path written = folder.path() / "argument.txt";

    QtProcessRunner runner;
    RecordingReporter reporter;
    const std::string argument = "c:\\addon scenery\\$HOME;|*.asm";
    const ProcessResult r = runner.run({program, {argument, written.string()}}, reporter);
    EXPECT_EQ(r.status, ProcessResult::Status::Exited);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_FALSE(r.ranCleanly());
    EXPECT_EQ(reporter.diagnostics, (std::vector<std::string>{"demo_LWM.asm:3: unknown macro",
                                                              "demo_LWM.asm:9: value out of range"}));
    std::ifstream in(written);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), argument);

    // FULL SCREEN reaches the started program through the environment, and only then.
    const fs::path stateProgram = folder.path() / "state.exe";
    std::ofstream(stateProgram) << "#!/bin/sh\nprintf '%s' \"${VT_WINDOW_STATE:-none}\" > \"$1\"\n";
    fs::permissions(stateProgram, fs::perms::owner_all);
    for (const auto& [state, expected] : {std::pair{WindowState::Maximised, "maximised"},
                                          std::pair{WindowState::Normal, "none"}}) {
        ASSERT_TRUE(runner.run({stateProgram, {written.string()}, state}, reporter).ranCleanly());
        std::ifstream stateIn(written);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stateIn), {}), expected);
    }

    const ProcessResult missing = runner.run({folder.path() / "no such.exe", {}}, reporter);
    EXPECT_EQ(missing.status, ProcessResult::Status::NotStarted);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(runner.start({folder.path() / "no such.exe", {}}).status, ProcessResult::Status::NotStarted);
}

} // namespace
} // namespace varnock

namespace varnock {
namespace {

TEST_F(GeneratorWindow, TerrainButtonsCopyBoundsAndElevationCancelPutsTheValuesBack) {
    ProjectSettings& s = window->state().settings;
    click("TERRAIN.COPYTOLC");
    EXPECT_EQ(s.terrain.landclassLatitude, "51.5"); // the sample's terrain mesh
    EXPECT_EQ(s.terrain.landclassSizeX, "0.5");
    EXPECT_EQ(find<QLineEdit>("TERRAIN.LCText1")->text(), "51.5");

    type("TERRAIN.LCText2", "-0.75");
    click("TERRAIN.COPYTOMAIN");
    EXPECT_EQ(s.main.centreLongitude, "-0.75");
    EXPECT_EQ(find<QLineEdit>("Form2.Text20")->text(), "-0.75");

    click("Form2.SET");
    type("SetBounds.Text5", "999");
    EXPECT_EQ(s.elevation.scale, "999");
    click("SetBounds.CANCEL");
    EXPECT_EQ(s.elevation.scale, "5100");
    EXPECT_EQ(find<QLineEdit>("SetBounds.Text5")->text(), "5100");

    click("SetBounds.FROMTERRAIN");
    EXPECT_EQ(s.elevation.scale, " 510"); // SCALE 2 x 255
    EXPECT_EQ(s.elevation.centreLatitude, " 51.5");
}

TEST_F(GeneratorWindow, NewLandclassIsPaintedByClicksOnTheBitmapView) {
    GeneratorState& s = window->state();
    const fs::path templ = folder.path() / "c" / "varnock" / "bitmaps" / "blank_lc.bmp";
    fs::create_directories(templ.parent_path());
    fs::copy_file(fs::path(VT_SOURCE_DIR) / "samples/demo/bitmaps/blank_lc.bmp", templ);
    click("READDATA");
    click("Editor.VIEW");
    click("TERRAIN.COPYTOLC"); // the sample's mesh is the bitmap's area
    click("TERRAIN.LCNEW");
    ASSERT_EQ(s.landclass.width, 36);
    ASSERT_EQ(s.landclass.height, 28);
    toggle("TERRAIN.LCCheck1"); // DRAW LC
    type("TERRAIN.LCText5", "17");
    type("TERRAIN.LCText6", "3");

    // Inside pixel (100, 75), the middle of the 200 x 150 bitmap, drawn 10 units a pixel from
    // (100, 100); clicked off the pixel's edge so rounding cannot move it to a neighbour.
    const ViewSettings& v = s.settings.view;
    const double x = v.bitmapOffsetX + 100.5 * v.pixelSize, y = v.bitmapOffsetY + 75.5 * v.pixelSize;
    PictureWidget& picture = window->picture();
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, picture.toWidget({x, y}).toPoint());
    EXPECT_EQ(std::count(s.landclass.cells.begin(), s.landclass.cells.end(), 17), 25);
    EXPECT_TRUE(find<QLineEdit>("status")->text().startsWith("Clicked at  18,  14"))
        << find<QLineEdit>("status")->text().toStdString();
}

} // namespace
} // namespace varnock
