/*
 * Drives the shell's dialogs through Qt as a user would: the coordinates dialog's check on focus
 * loss and Return, the export dialog's size text, cell buttons and Save handling, message box
 * title fitting, and the command-line split between launch modes and window paths.
 * RecordingPrompts collects errors instead of showing them, so each test compares the texts
 * reported.
 */
#include "viewer/shell/command_line.h"
#include "viewer/shell/coordinate_entry.h"
#include "viewer/shell/coordinates_dialog.h"
#include "viewer/shell/export_dialog.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/shell/message_boxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

// Finds a push button by its caption, since most of the export dialog's buttons carry no object
// name; null when none matches.
QPushButton* button(QWidget& parent, const QString& text) {
    for (QPushButton* b : parent.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(CoordinatesDialog, GoodTextsShowThePatternAndBadOnesTheMessage) {
    testing::ensureApplication();
    RecordingPrompts prompts;
    CoordinatesDialog dialog(prompts, "N51* 30.00'", "W0* 30.00'");
    auto* fileName = dialog.findChild<QLineEdit*>("fileName");
    auto* load = dialog.findChild<QPushButton*>("load");
    EXPECT_FALSE(load->isEnabled());
    // Construction runs no check, so Load is off until checkTexts reads the prefilled texts: 51
    // degrees 30 minutes gives 51.5, W 0 degrees 30 minutes gives -0.5.
    dialog.checkTexts();
    EXPECT_EQ(fileName->text(), "??947130.BGL");
    EXPECT_TRUE(load->isEnabled());
    EXPECT_DOUBLE_EQ(dialog.latitude(), 51.5);
    EXPECT_DOUBLE_EQ(dialog.longitude(), -0.5);
    EXPECT_TRUE(prompts.entries.empty());

    dialog.findChild<QLineEdit*>("latitude")->setText("95");
    dialog.checkTexts();
    EXPECT_TRUE(fileName->text().isEmpty());
    EXPECT_FALSE(load->isEnabled());
    // The failed check clears the earlier pattern, disables Load again and records exactly one
    // error.
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{kCoordinatesOutOfRange});
}

TEST(CoordinatesDialog, LeavingEitherFieldChecksEvenWhenUnchanged) {
    testing::ensureApplication();
    // Which field loses the focus, and why; a move to another window checks nothing.
    const struct {
        const char* field;
        Qt::FocusReason reason;
        bool checked;
    } cases[] = {
        {"latitude", Qt::TabFocusReason, true},
        {"longitude", Qt::MouseFocusReason, true},
        {"longitude", Qt::BacktabFocusReason, true},
        {"latitude", Qt::ActiveWindowFocusReason, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.reason));
        RecordingPrompts prompts;
        CoordinatesDialog dialog(prompts, "N51* 30.00'", "W0* 30.00'");
        // A synthetic focus-out with the chosen reason is sent straight to the edit, where the
        // dialog's event filter sees it.
        QFocusEvent leave(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(dialog.findChild<QLineEdit*>(c.field), &leave);
        EXPECT_EQ(dialog.findChild<QPushButton*>("load")->isEnabled(), c.checked);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileName")->text(), c.checked ? "??947130.BGL" : "");
    }

    // Return in a field checks it too, and a bad text still reports once.
    RecordingPrompts prompts;
    // N95 reads 95, outside -90..90, so Return reports the range message rather than the reading
    // one.
    CoordinatesDialog dialog(prompts, "N95* 0.00'", "W0* 30.00'");
    QTest::keyClick(dialog.findChild<QLineEdit*>("latitude"), Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{kCoordinatesOutOfRange});
    EXPECT_FALSE(dialog.findChild<QPushButton*>("load")->isEnabled());
}

struct ExportHarness {
    ExportHarness() {
        testing::ensureApplication();
        defaults.fileName = "C:\\Temp.bmp";
        defaults.cells = {10, 20, 10, 20};
        cells.all = {10, 20, 12, 21};
        cells.centreX = 11;
        cells.centreY = 21;
        // The run records each request and returns the completes flag with cells 10,20 to 10,20 as
        // the checked corners.
        dialog = std::make_unique<ExportDialog>(defaults, cells, prompts, [this](const ExportRequest& r) {
            requests.push_back(r);
            return std::make_pair(completes, ExportCells{10, 20, 10, 20});
        });
    }
    QLineEdit* edit(const char* name) { return dialog->findChild<QLineEdit*>(name); }

    ExportRequest defaults;
    ExportDialog::Cells cells;
    RecordingPrompts prompts;
    std::vector<ExportRequest> requests;
    bool completes = true;
    std::unique_ptr<ExportDialog> dialog;
};

TEST(ExportDialog, SizeTextFollowsTheFieldsAndTheCellButtons) {
    ExportHarness h;
    // The defaults are one cell at 1000 pixels: 1000 x 1000 is 1,000,000, rounded up to 977 Kb.
    EXPECT_EQ(h.dialog->sizeText(), "1000 x 1000 (977 Kb)");
    QTest::mouseClick(button(*h.dialog, "All"), Qt::LeftButton);
    EXPECT_EQ(h.edit("x2")->text(), "12");
    // All shows 10..12 by 20..21, three by two cells: 3000 x 2000 is 6,000,000, which is 5860 Kb,
    // and 5860/1024 truncates to 5 Mb.
    EXPECT_EQ(h.dialog->sizeText(), "3000 x 2000 (5 Mb)");
    QTest::mouseClick(button(*h.dialog, "->"), Qt::LeftButton);
    EXPECT_EQ(h.dialog->sizeText(), "1000 x 1000 (977 Kb)");
    QTest::mouseClick(button(*h.dialog, "Center"), Qt::LeftButton);
    EXPECT_EQ(h.edit("x1")->text(), "11");
    EXPECT_EQ(h.edit("y2")->text(), "21");
    h.edit("pixelsPerCell")->setText("3");
    // Center put both corners on 11,21, one cell; at 3 pixels, 9 bytes round up to 1 Kb.
    EXPECT_EQ(h.dialog->sizeText(), "3 x 3 (1 Kb)");

    // Source mode: pixels per cell and the size cannot be edited.
    QTest::mouseClick(h.dialog->findChild<QRadioButton*>("sourceMode"), Qt::LeftButton);
    EXPECT_FALSE(h.edit("pixelsPerCell")->isEnabled());
}

TEST(ExportDialog, SaveHandsOverTheFieldsAndKeepsTheDialogOpenOnRefusal) {
    ExportHarness h;
    h.edit("pixelsPerCell")->setText("16384");
    // 16384 is one past kMaxPixelsPerCell, so the range check fails, the run is never called and
    // the message names the range.
    QTest::mouseClick(button(*h.dialog, "Save"), Qt::LeftButton);
    EXPECT_TRUE(h.requests.empty());
    EXPECT_EQ(h.prompts.texts(), std::vector<std::string>{"Please enter an integer between 1 and 16383."});

    h.edit("pixelsPerCell")->setText("16383");
    h.edit("x1")->setText("9");
    // x1 of 9 lies inside 0..767, so the request passes the dialog's own checks and reaches the
    // run, which here refuses.
    h.completes = false;
    QTest::mouseClick(button(*h.dialog, "Save"), Qt::LeftButton);
    ASSERT_EQ(h.requests.size(), 1u);
    EXPECT_EQ(h.requests[0].mode, ExportMode::Bitmap);
    EXPECT_EQ(h.requests[0].fileName, "C:\\Temp.bmp");
    EXPECT_EQ(h.requests[0].cells.x0, 9);
    EXPECT_EQ(h.requests[0].pixelsPerCell, 16383);
    // The export moved the cell back into the area, and the dialog shows where.
    EXPECT_EQ(h.edit("x1")->text(), "10");
    // The result is still Rejected, its starting value, because a refused export calls neither
    // accept nor reject.
    EXPECT_EQ(h.dialog->result(), QDialog::Rejected);

    h.completes = true;
    QTest::mouseClick(button(*h.dialog, "Save"), Qt::LeftButton);
    EXPECT_EQ(h.dialog->result(), QDialog::Accepted);
}

TEST(MessageBoxes, ShortTextsStillShowTheWholeTitle) {
    testing::ensureApplication();
    struct Case {
        const char* title;
        const char* text;
    } cases[] = {
        {"Export complete", "1 file saved"},
        {"Landclass error", "Location is out of bounds"},
        {"Error", "No VTP indexes found"},
    };
    for (const Case& c : cases) {
        QMessageBox plain(QMessageBox::Information, c.title, c.text, QMessageBox::Ok);
        QMessageBox box(QMessageBox::Information, c.title, c.text, QMessageBox::Ok);
        // plain is the same box without fitTitle, so its width is the baseline that the fitted box
        // must reach or exceed.
        fitTitle(box);
        plain.show();
        box.show();
        // The test waits until the box is exposed, so the width it compares is the laid-out one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box)) << c.title;
        EXPECT_GE(box.width(), titleRoom(box)) << c.title << " in a box " << plain.width() << " wide unfitted";
        // The text keeps its place: the box only grows.
        EXPECT_GE(box.width(), plain.width()) << c.title;
        EXPECT_TRUE(box.findChild<QLabel*>("qt_msgbox_label")->isVisible()) << c.title;
    }
}

TEST(CommandLine, OnlyTheBatchSwitchAndDashOptionsAreSwitches) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(launchModeOf({"/D", "a.bgl"}), LaunchMode::BatchExport);
    EXPECT_EQ(launchModeOf({"--render", "out.png", "a.bgl"}), LaunchMode::Render);
    EXPECT_EQ(launchModeOf({"--geojson", "out.geojson", "a.bgl"}), LaunchMode::GeoJson);
    EXPECT_EQ(launchModeOf({"/home/me/a.bgl", "/tmp/d"}), LaunchMode::Window);
    // Dashed options and "/d" are dropped, while Unix paths starting with "/" and Windows paths
    // are kept in their order.
    EXPECT_EQ(windowPaths({"/home/me/a_lwm.bgl", "--verbose", "/d", "C:\\b.bgl", "/tmp/d"}),
              (Args{"/home/me/a_lwm.bgl", "C:\\b.bgl", "/tmp/d"}));
}

} // namespace
} // namespace tarnbrook
