/*
 * Tests the landclass area lookup and naming, the grid appended to the document, and the exact raw
 * and INF bytes written. It also tests the landclass window's lookup, write and delete commands,
 * and ends with the main window's Edit Landclass entry point.
 */
#include "viewer/shell/landclass_grid.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/shell/landclass_window.h"
#include "viewer/shell/prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarnbrook {
namespace {

// Reads a whole file as bytes; a missing file gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 51.5, -0.5 falls in column 47 and row 13. Its bounds run from -3.75 to 0 east to west and from
// 53.4375 to 50.625 north to south; 66049 is 257 squared.
TEST(LandclassGrid, AGridIsMadeForTheLod5AreaUnderThePoint) {
    const auto area = landclassAreaAt(51.5, -0.5);
    ASSERT_TRUE(area);
    EXPECT_EQ(landclassGridName(*area), "LC4713");
    CTarnbrookDoc doc;
    const int index = addLandclassGrid(doc, *area);
    const TerrainSection& grid = doc.m_tmfClassSections[static_cast<std::size_t>(index)];
    EXPECT_EQ(grid.fileName, "LC4713");
    EXPECT_EQ(grid.east, -3.75); // the western edge, where the library's bounds keep it
    EXPECT_EQ(grid.west, 0.0);
    EXPECT_EQ(grid.north, 53.4375);
    EXPECT_EQ(grid.south, 50.625);
    EXPECT_EQ(grid.data, std::vector<std::uint8_t>(66049, 100));
    EXPECT_EQ(grid.tmfContext, nullptr);
    EXPECT_EQ(doc.m_tmfClassSectionCount(), 1);
    ASSERT_EQ(doc.fileList().size(), 1);
    EXPECT_TRUE(doc.fileList().isChecked(grid.listRow));
    EXPECT_EQ(doc.fileList().rows()[0].name, "LC4713");
}

TEST(LandclassGrid, PointsOutsideTheWorldsAreasAreRefused) {
    // Longitude 180 gives column 96 and latitude -90 gives row 64, each one past the last; -180.5
    // and 90.5 floor to negative numbers.
    for (const auto& [lat, lon] : {std::pair{0.0, 180.0}, {0.0, -180.5}, {-90.0, 0.0}, {90.5, 0.0}})
        EXPECT_FALSE(landclassAreaAt(lat, lon)) << lat << " " << lon;
    // The first and last of the 96 by 64 areas, each just inside its corner.
    EXPECT_EQ(landclassGridName(*landclassAreaAt(89.9, -180.0)), "LC0000");
    EXPECT_EQ(landclassGridName(*landclassAreaAt(-89.9, 179.9)), "LC9563");
}

TEST(LandclassGrid, WritesTheRawFileAndItsInfExactly) {
    fixture::ScratchFolder folder;
    CTarnbrookDoc doc;
    const TerrainSection& grid =
        doc.m_tmfClassSections[static_cast<std::size_t>(addLandclassGrid(doc, *landclassAreaAt(51.5, -0.5)))];
    ASSERT_TRUE(writeLandclassGrid(folder.path() + "/", grid));
    EXPECT_EQ(readFile(folder.path() + "/LC4713.raw"), std::string(66049, char(100)));
    // The INF's Lat and Lon are the north and west edges, printed with twelve decimals.
    EXPECT_EQ(readFile(folder.path() + "/LC4713.inf"),
              "[Destination]\n\tLOD = Auto\n\tDestDir = \"Scenery\"\n\tDestBaseFileName = \"LC4713\"\n"
              "\tUseSourceDimensions = 1\n\n[Source]\n\tType = ClassU8\n\tSourceDir = \".\"\n"
              "\tSourceFile = \"LC4713.raw\"\n\tLat = 53.437500000000\n\tLon = -3.750000000000\n"
              "\tNumOfCellsPerLine = 257\n\tNumOfLines = 257\n"
              "\tCellXDimensionDeg = 0.0146484375\n\tCellYDimensionDeg = 0.010986328125\n");
    // A folder that does not exist: nothing written, the INF not either.
    EXPECT_FALSE(writeLandclassGrid(folder.path() + "/none/", grid));
    // The save file cannot create the missing folder, and the INF is tried only after the raw file
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/none"));
}

// Holds a landclass window whose save-path callback records the name it was offered in proposed
// and answers with answer, so tests can choose or cancel the folder.
struct Window {
    Window() { testing::ensureApplication(); }
    fixture::ScratchFolder folder;
    CTarnbrookDoc doc;
    RecordingPrompts prompts;
    QString answer;
    QString proposed;
    LandclassWindow window{doc, prompts, [this](const QString& p) {
                               proposed = p;
                               return answer;
                           }};
};

TEST(LandclassWindow, StartsOnWateryAndLooksUpClassesByNumber) {
    Window w;
    EXPECT_EQ(w.window.windowTitle(), "Landclass Editing");
    EXPECT_EQ(w.window.groups().currentText(), "Watery");
    EXPECT_EQ(w.window.classes().currentText(), "Ocean, Sea, Large Lake");
    EXPECT_EQ(w.window.value().text(), "0");
    EXPECT_EQ(w.window.grids().count(), 0);

    // 300 is out of range, so only the error prompt appears; 150 belongs to a numbered group and
    // is shown as its number and name.
    w.window.value().setText("300");
    w.window.valueEntered();
    EXPECT_EQ(w.prompts.texts(), std::vector<std::string>{"Value must be between 0 and 255"});
    w.window.value().setText("150");
    w.window.valueEntered();
    EXPECT_EQ(w.window.groups().currentText(), "Undefined");
    EXPECT_EQ(w.window.classes().currentText(), "150 Undefined");
    w.window.value().setText("8");
    w.window.valueEntered();
    EXPECT_EQ(w.window.groups().currentText(), "Bare");
    EXPECT_EQ(w.window.classes().currentText(), "Bare Desert");
}

TEST(LandclassWindow, WritesEveryListedGridIntoTheChosenFolderAndDeleteOnlyUnlists) {
    Window w;
    w.window.addGrid(addLandclassGrid(w.doc, *landclassAreaAt(51.5, -0.5)));
    // 10, 40 gives floor(220 * 768 / 360) = 469, which is column 58, and floor(80 * 512 / 180) =
    // 227, which is row 28: LC5828.
    w.window.addGrid(addLandclassGrid(w.doc, *landclassAreaAt(10.0, 40.0)));
    w.answer = QString::fromStdString(w.folder.path() + "/all");
    w.window.writeGrids();
    // Nothing was written before, so the proposal is the bare name all.
    EXPECT_EQ(w.proposed, "all");
    for (const char* name : {"LC4713.raw", "LC4713.inf", "LC5828.raw", "LC5828.inf"})
        EXPECT_TRUE(std::filesystem::exists(w.folder.path() + "/" + name)) << name;
    // An empty answer stands for cancel: no files are written and the remembered folder stays.
    w.answer.clear();
    w.window.writeGrids();
    EXPECT_EQ(w.proposed, QString::fromStdString(w.folder.path() + "/all")); // the folder is remembered

    w.window.grids().item(0)->setSelected(true);
    w.window.deleteSelected();
    ASSERT_EQ(w.window.grids().count(), 1);
    EXPECT_EQ(w.window.grids().item(0)->text(), "LC5828");
    // Deleting takes the item off the list only; both sections stay in the document.
    EXPECT_EQ(w.doc.m_tmfClassSections.size(), 2u);
}

TEST(LandclassWindow, EditLandclassMakesAGridAndShowsTheWindowOrSaysOutOfBounds) {
    testing::FrameHarness harness;
    CMainFrame& frame = harness.open();
    frame.editLandclassAt(51.5, -0.5);
    EXPECT_TRUE(frame.landclassWindow().isVisible());
    ASSERT_EQ(frame.landclassWindow().grids().count(), 1);
    EXPECT_EQ(harness.doc.m_tmfClassSections.at(0).fileName, "LC4713");
    // Longitude 200 is outside every area, so only the out-of-bounds message is prompted.
    frame.editLandclassAt(0.0, 200.0);
    // The main window was never shown, so the missing library's message has not come yet.
    ASSERT_EQ(harness.prompts.entries.size(), 1u);
    EXPECT_EQ(harness.prompts.entries[0].title, "Landclass error");
    EXPECT_EQ(harness.prompts.entries[0].text, "Location is out of bounds");
    frame.closeAll();
    // Close All empties the window's list along with the document.
    EXPECT_EQ(frame.landclassWindow().grids().count(), 0);
    harness.close();
}

} // namespace
} // namespace tarnbrook
