/*
 * Runs the --render command the way a shell would, with the output PNG and the input files in the
 * fixture's folder, then reads the picture back with QImage to check its size and pixel colours.
 * The world-file test turns the .pgw numbers back into pixel positions and probes just inside and
 * outside each cell edge, so the picture and its world file must agree. The last test drives the
 * command-line checks and the exit codes 1 and 2, and it requires a reason on err every time.
 */
#include "viewer/view/render_command.h"

#include "viewer/view/view_test_support.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnbrook {
namespace {

using testing::LoadedDoc;

// The exit code and everything runRender wrote to its two streams, kept as strings so that a
// failed assertion can print err.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome render(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    // No terrain library path is passed, so these runs use the default empty one.
    const int code = runRender(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(RenderCommand, WritesTheFittedMapAsAPngOfTheGivenSize) {
    LoadedDoc d;
    const std::string lwm = d.folder.write("a_lwm.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}},
                                                                              {fixture::lwmCellId(101, 100, 1), {}}}));
    const std::string png = d.folder.path() + "/map.png";
    const Outcome run = render({"--render", png, "--size", "300x200", lwm});
    ASSERT_EQ(run.code, 0) << run.err;
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(300, 200));
    // Two cells side by side fitted to the smaller side: 150 pixels a cell, centred.
    EXPECT_EQ(QColor(image.pixel(75, 100)), QColor(96, 96, 255));
    EXPECT_EQ(QColor(image.pixel(225, 100)), QColor(96, 192, 96));
    EXPECT_EQ(QColor(image.pixel(150, 10)), QColor(Qt::white)); // above the loaded rows
}

TEST(RenderCommand, WorldFilePlacesTheCellEdgesWhereThePictureHasThem) {
    LoadedDoc d;
    const std::string lwm = d.folder.write("a_lwm.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}},
                                                                              {fixture::lwmCellId(101, 100, 1), {}}}));
    const std::string png = d.folder.path() + "/map.png";
    ASSERT_EQ(render({"--render", png, "--size", "300x200", lwm}).code, 0);
    // The world file sits beside the PNG, with the same stem and a .pgw ending.
    std::ifstream world(d.folder.path() + "/map.pgw");
    double a = 0, b = 1, c = 1, e = 0, lon = 0, lat = 0;
    ASSERT_TRUE(world >> a >> b >> c >> e >> lon >> lat);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 0.0);
    ASSERT_GT(a, 0.0);
    ASSERT_LT(e, 0.0);
    const QImage image(QString::fromStdString(png));
    const QColor blue(96, 96, 255), green(96, 192, 96), white(Qt::white);
    // Screen x of a longitude from the world file (the centre of pixel 0 is at 0.5).
    const auto xOf = [&](double longitude) { return (longitude - lon) / a + 0.5; };
    const auto yOf = [&](double latitude) { return (latitude - lat) / e + 0.5; };
    // The test takes a cell column as 360/768 degrees east from 180 W and a row as 180/512 degrees
    // south from 90 N. Columns 100, 101 and 102 then give the western, middle and eastern cell
    // edges on screen.
    const double west = xOf(100 * 360.0 / 768.0 - 180.0), middle = xOf(101 * 360.0 / 768.0 - 180.0);
    const double east = xOf(102 * 360.0 / 768.0 - 180.0);
    const double north = yOf(90.0 - 100 * 180.0 / 512.0), south = yOf(90.0 - 101 * 180.0 / 512.0);
    // The row halfway between the north and south edges of the loaded row of cells.
    const int y = static_cast<int>((north + south) / 2);
    struct Probe {
        double x;
        int y;
        QColor colour;
    };
    // Each probe sits 1.5 pixels to one side of an edge. A one-pixel rounding difference between
    // the painter and the world file still lands on the expected side, while a larger shift shows.
    const Probe probes[] = {
        {west - 1.5, y, white}, {west + 1.5, y, blue},    {middle - 1.5, y, blue},
        {middle + 1.5, y, green}, {east - 1.5, y, green}, {east + 1.5, y, white},
        {(west + middle) / 2, static_cast<int>(north - 1.5), white},
        {(west + middle) / 2, static_cast<int>(north + 1.5), blue},
        {(west + middle) / 2, static_cast<int>(south - 1.5), blue},
        {(west + middle) / 2, static_cast<int>(south + 1.5), white},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(QColor(image.pixel(static_cast<int>(std::floor(p.x)), p.y)), p.colour) << p.x << "," << p.y;
}

// A single cell with no --size must still come out at the default picture size.
TEST(RenderCommand, DefaultSizeIs1024By768) {
    LoadedDoc d;
    const std::string lwm = d.folder.write("a.bgl", fixture::lwmFile(0x0100, {{fixture::lwmCellId(5, 5, 0), {}}}));
    const std::string png = d.folder.path() + "/map.png";
    ASSERT_EQ(render({"--render", png, lwm}).code, 0);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1024, 768));
}

// Bad arguments give 2 and inputs that cannot be read give 1, and each case must leave a reason on
// err.
TEST(RenderCommand, RefusesBadCommandLinesAndUnreadableInput) {
    LoadedDoc d;
    const std::string png = d.folder.path() + "/map.png";
    const std::string junk = d.folder.write("junk.bgl", {1, 2, 3});
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {{"--render"}, 2},
        {{"--render", png}, 2},                              // no path
        {{"--render", png, "--size", "300", junk}, 2},       // no height
        {{"--render", png, "--size", "0x10", junk}, 2},
        {{"--render", png, "--size", "20000x10", junk}, 2},  // larger than any picture we draw
        {{"--render", png, "--size"}, 2},
        {{"--render", png, "--terrain", "relief", junk}, 2},
        {{"--render", png, "--palette", "Pink", junk}, 2},
        {{"--render", png, "--terrain"}, 2},
        {{"--render", png, junk}, 1},                         // nothing readable
        {{"--render", png, d.folder.path() + "/missing.bgl"}, 1},
    };
    for (const Case& c : cases) {
        const Outcome run = render(c.args);
        // The argument count tells the failing case apart in the message.
        EXPECT_EQ(run.code, c.code) << c.args.size();
        EXPECT_FALSE(run.err.empty());
    }
    // None of the failing cases may create the output file, including those that got as far as
    // reading input.
    EXPECT_FALSE(std::filesystem::exists(png));

    const std::string lwm = d.folder.write("a.bgl", fixture::lwmFile(0x0100, {{fixture::lwmCellId(5, 5, 0), {}}}));
    // A readable input with an output folder that does not exist fails when writing the PNG, which
    // is also code 1.
    EXPECT_EQ(render({"--render", d.folder.path() + "/no/such/folder/map.png", lwm}).code, 1);
}

} // namespace
} // namespace tarnbrook
