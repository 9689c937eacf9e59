/*
 * Tests the dynamic-scenery source and its number and path helpers. The Dynamic fixture builds a
 * small store, cuts it into runs and drives a DynamicSource through each run in store order,
 * calling beginRun, then addAssignment once per definition, then endRun, before finish. Most tests
 * then search the finished text for exact lines or count them. The fixture's store, options and
 * seeded random source persist across its writes, and the object and path-node counts are copied
 * out before finish.
 */
#include "generator/objects/dynamic_source.h"

#include "generator/model/number_format.h"
#include "generator/model/random_source.h"
#include "generator/objects/dynamic_numbers.h"
#include "generator/objects/dynamic_path.h"
#include "generator/objects/objects_test_store.h"
#include "generator/objects/store_runs.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace varnock {
namespace {

using test::occurrences;

// A dynamic source over one run of the store, with the given assignments on it.
struct Dynamic {
    test::ObjectStore objects;
    DynamicSource::Options options{1, 0};
    SeededRandomSource random{11};

    // Each call adds another east line to the fixture's store, so a second write on the same
    // fixture would see both lines as runs.
    std::string write(const std::vector<std::string>& assignments, int points = 200) {
        objects.addEastLine(4, points);
        return write(assignments, storeRuns(objects.store));
    }
    std::string write(const std::vector<std::string>& assignments, const std::vector<StoreRun>& runs) {
        DynamicSource source(test::testFrame(), wholeFrameTile(test::testFrame()), options);
        // Every definition of every assignment is added to every run; endRun is told more runs
        // follow on all but the last, which closes the object chain.
        for (std::size_t r = 0; r < runs.size(); ++r) {
            source.beginRun(runs[r]);
            for (const std::string& a : assignments)
                for (const DefinitionFields& f : splitAssignment(a))
                    source.addAssignment(objects.store, runs[r], dynamicDefinition(f), random);
            source.endRun(r + 1 < runs.size());
        }
        // The counts are kept in the fixture because the source lives only inside this call.
        objectCount = source.objects();
        nodes = source.pathNodes();
        return source.finish();
    }
    int objectCount = 0;
    int nodes = 0;
};

// Collects the first capture group of every match; the set drops repeats, so callers compare which
// labels appear, not how often.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

TEST(DynamicNumbers, PositionsAnglesAndBands) {
    EXPECT_EQ(latitude48(45).high, 5000875);
    EXPECT_EQ(latitude48(45).low, 0);
    EXPECT_EQ(latitude48(-45).high, -5000875);
    // 180 degrees reaches 2^31 in the high word.
    EXPECT_EQ(longitude48(180).high, 2147483648.0);
    const Words48 w = longitude48(-0.0001);
    EXPECT_EQ(w.high, -1194);
    EXPECT_GE(w.low, 0);
    EXPECT_LT(w.low, 65536);
    // The low word stays in 0 to 65535 even for a negative longitude, so the high word is rounded
    // down to -1194 and high x 65536 + low gives back the whole 48-bit value.
    EXPECT_EQ(w.high * 65536 + w.low, Int(-0.0001 * 70368744177664.0 / 90));
    EXPECT_EQ(latitudeBand(44), 9550);
    EXPECT_EQ(latitudeBand(-1), -218);
    EXPECT_EQ(angle16(91), 16566);
    // -180 degrees gives -32768, the lowest 16-bit value.
    EXPECT_EQ(angle16(-180), -32768);
}

// A source given no runs still writes the header, the tile bounds and the end, so finish alone
// yields a complete file.
TEST(DynamicSource, FileStartsWithTheHeaderAndTheTilesBounds) {
    test::ObjectStore objects;
    const BitmapFrame frame{45, 90, 2, 2, 100, 100};
    DynamicSource source(frame, wholeFrameTile(frame), {});
    const std::string text = source.finish();
    EXPECT_EQ(text.find("include dyn_header.inc\r\ndata_base   label   word\r\n"), 0u);
    for (const char* line :
         {"dd  dyn_path_data - data_base   ;82 DYNAMIC OBJECT PATHS\r\n",
          "dw  0           ;126 (not saved to filelist)\r\n",
          "dyn_path_data   label   word\r\nrel_base = dyn_path_data\r\nLATBAND_REL  9550,  9984, "
          "dyn_data_1\r\nEOL\r\n",
          "dyn_data_1  label   word\r\nFE_DYNAMIC_HEADER  9984,  9550,16566,16201, dynamic_end\r\n"
          "DYN_PATH_HEAD  9984,  9550,16566,16201\r\n;**************,ANGL16_91, ANGL16_89\r\n",
          "  SET_LAT_ANCHOR 5000875, 0\r\n;************  SET_LAT_ANCHOR  LAT48_N45:00:0\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.ends_with("dynamic_end label   word\r\nEOL\r\n"));
}

TEST(DynamicSource, RunsShorterThanLengthGetNoObjects) {
    for (const double length : {201.0, 202.0}) {
        Dynamic d;
        d.options.minimumLength = length;
        // The run of 200 points counts 201 entries with its separator, so LENGTH 201 still places
        // the three objects and 202 places none.
        d.write({"dyn_12345678 3 20 30 left 1 10 0z"}); // a run of 200 points and its separator
        EXPECT_EQ(d.objectCount, length == 201 ? 3 : 0) << length;
    }
}

TEST(DynamicSource, ChainEntriesFollowTheNameForm) {
    Dynamic d;
    const std::string text = d.write(
        {"dyn_ABCDEF12 1 20 30 left 1 10 0z", "dyn_11111111_22222222_33333333_44444444 1 20 30 left 1 10 0z",
         "dyn_LIB_car   1 20 30 left 1 10 0z", "dyn_unknown 1 20 30 left 1 10 0z"});
    // An eight-digit name fills only the last library word, a four-part name fills all four in
    // order, a "LIB" name loads a model by its last part, and an unknown name leaves object 4 with
    // a bare label before the chain's closing object_5 and DYN_EOF.
    for (
        const char* line :
        {"object_1  label  word\r\n  ADD_OBJECT_LIBRARY object_definition_1,00110000b+0,012345678h, "
         "023456789h, "
         "03456789Ah, 0ABCDEF12h\r\n",
         "object_2  label  word\r\n  ADD_OBJECT_LIBRARY object_definition_2,00110000b+0,011111111h, "
         "022222222h, "
         "033333333h, 044444444h\r\n",
         "object_3  label  word\r\n  ADD_OBJECT MODEL_car,object_definition_3, 00110000b\r\n", "object_4  label  word\r\nobject_5 label word\r\n DYN_EOF\r\n" /* a name of no form loads nothing */})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("object_5 label word\r\n DYN_EOF\r\n"), std::string::npos);
}

TEST(DynamicSource, TrainsCallTheirPathOthersSpawnAtARandomNodeNineTimesInTen) {
    Dynamic trains;
    // A name beginning "dyn_train" is written with the library words shown, its last word
    // differing from other names.
    const std::string t = trains.write({"dyn_train123456789 3 20 30 left 1 10 0z"});
    EXPECT_NE(t.find("ADD_OBJECT_LIBRARY object_definition_1,00110000b+0,012345678h, 023456789h, 03456789Ah, "
                     "023456789h\r\n"),
              std::string::npos);
    // Each of the three train objects calls the first node of path 1 directly, with MOVE_XYZ
    // values 0, 1 and 2.
    for (const char* car : {"MOVE_XYZ 0, 1, 0, 0\r\n    DCALL object_path_1_0\r\n",
                            "MOVE_XYZ 1, 1, 0, 0\r\n    DCALL object_path_1_0\r\n",
                            "MOVE_XYZ 2, 1, 0, 0\r\n    DCALL object_path_1_0\r\n"})
        EXPECT_NE(t.find(car), std::string::npos) << car;

    Dynamic cars;
    const std::string c = cars.write({"dyn_12345678 200 20 30 left 1 300 0z"});
    // Every one of the 200 objects either calls a spawn node or the path node; with seed 11 the
    // spawn share falls between 165 and 195.
    const int spawns = occurrences(c, "    DCALL spawn");
    EXPECT_EQ(spawns + occurrences(c, "    DCALL object_path_1_0"), 200);
    EXPECT_GT(spawns, 165);
    EXPECT_LT(spawns, 195);
    for (const std::string& spacing : matches(c, "MOVE_XYZ (\\d+), 1, 0, 0"))
        EXPECT_LE(std::stoi(spacing), 255) << "a spacing above 255 is drawn over 0 ... 255";
}

TEST(DynamicSource, EverySpawnNodeCalledIsDefined) {
    Dynamic d;
    // Two long lines and one of 20 points, so the store holds three runs.
    d.objects.addEastLine(4, 300);
    d.objects.addLine(5, 150, -1.0, 51.4, 0.0003, 0.0004);
    d.objects.addEastLine(6, 20, -0.9); // too short for a path: its objects call the path itself
    const std::string text =
        d.write({"dyn_12345678 30 20 30 left 1 10 0z", "dyn_12345678 30 20 30 right 0 10 0z"},
                storeRuns(d.objects.store));
    const std::set<std::string> called = matches(text, "DCALL (spawn\\d+)");
    const std::set<std::string> defined = matches(text, "\n(spawn\\d+) label word");
    EXPECT_GT(called.size(), 20u);
    for (const std::string& s : called)
        EXPECT_TRUE(defined.count(s)) << s;
    EXPECT_EQ(static_cast<int>(defined.size()), d.nodes);
    // Two assignments of 30 objects on each of three runs: 2 x 30 x 3 = 180.
    EXPECT_EQ(d.objectCount, 180);
    // The short third run has no spawn nodes, so its objects call its path's first node.
    EXPECT_NE(text.find("    DCALL object_path_3_0\r\n"), std::string::npos);
}

TEST(DynamicSource, PathsAreSharedWithinAPolygonForEqualOffsetSideDirectionAndAltitude) {
    Dynamic d;
    const std::string text =
        d.write({"dyn_12345678 1 20 30 left 1 10 0z", "dyn_87654321 1 50 30 left 1 99 0z",
                 "dyn_12345678 1 20 30 right 1 10 0z", "dyn_12345678 1 20 30 left 0 10 0z",
                 "dyn_12345678 1 20 30 left 1 10 150z"});
    // The shared path is defined once, and both of its objects jump to it.
    EXPECT_EQ(occurrences(text, "object_path_1_0 label  word"), 1);
    EXPECT_EQ(occurrences(text, "DJUMP  object_path_1_0\r\n"), 2);
    // All four paths of the run begin at the same SET_LLA position.
    EXPECT_EQ(occurrences(text, " label  word\r\n SET_LLA 2307934, 49208, 305260498, 48227, 2, 0\r\n"), 4);
    // The fourth distinct key in the polygon gets path number 3.
    EXPECT_NE(text.find("object_path_1_3 label  word"), std::string::npos);
    EXPECT_NE(text.find(",  150, 0\r\n"), std::string::npos) << "the altitude of the last path";
}

TEST(DynamicSource, The221stObjectIsTheFirstWithoutADefinition) {
    Dynamic d;
    const std::string text =
        d.write({"dyn_12345678 230 20 30 left 1 10 0z", "dyn_12345678 5 20 30 left 1 10 0z"}, 400);
    // The first assignment numbers objects 1 to 230, so the second starts at 231, past the limit,
    // and writes no object.
    EXPECT_EQ(d.objectCount, 230) << "the second assignment begins at 231 and makes nothing";
    EXPECT_NE(text.find("object_definition_220   label  word\r\n    ANTI_COLLISION_OFF TRUE\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("object_221  label  word\r\n  ADD_OBJECT_LIBRARY object_definition_221,"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            ";************** OBJECT 221 *******************\r\nobject_definition_221   label  word\r\n\r\n"),
        std::string::npos);
    // Exactly 220 objects get a full definition; objects 221 to 230 keep only their chain entry
    // and an empty definition label.
    EXPECT_EQ(occurrences(text, "ANTI_COLLISION_OFF TRUE\r\n    MOVE_XYZ"), 220);
    EXPECT_EQ(text.find("object_231  label"), std::string::npos);

    Dynamic many;
    // A count of 1e9 stops at object 32767.
    many.write({"dyn_12345678 1e9 20 30 left 1 10 0z"});
    EXPECT_EQ(many.objectCount, DynamicSource::kLastObjectNumber);
}

TEST(DynamicPath, HeadingsAndSteps) {
    const LonLat at{-1.0, 51.5};
    const auto moved = [&](double dLon, double dLat) {
        return LonLat{at.longitude + dLon, at.latitude + dLat};
    };
    const struct {
        LonLat to;
        const char* heading;
    } cases[] = {
        {moved(0, 0.001), "  SET_HEADING  0"},       {moved(0, -0.001), "  SET_HEADING  32768"},
        {moved(0.001, 0), "  SET_HEADING 16383"},    {moved(-0.001, 0), "  SET_HEADING 49151"},
        {moved(0.001, 0.001), "  SET_HEADING 5911"}, {at, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headingLine(pathMove(at, c.to, 10)), c.heading) << c.to.longitude << " " << c.to.latitude;

    const PathMove north = pathMove(at, moved(0, 0.001), 10);
    EXPECT_EQ(north.dx, 0);
    // 0.001 degrees of latitude gives dy 110, which at speed 10 is one step.
    EXPECT_EQ(north.dy, 110);
    EXPECT_EQ(north.steps, 1);
    // A zero, subnormal or negative speed falls back to kSlowestMove rather than dividing by it.
    EXPECT_EQ(pathMove(at, moved(0, 0.001), 0).steps, kSlowestMove) << "speed 0 divides nothing";
    EXPECT_EQ(pathMove(at, at, 0).steps, kSlowestMove);
    EXPECT_EQ(pathMove(at, moved(0, 0.001), 1e-320).steps, kSlowestMove);
    EXPECT_EQ(pathMove(at, moved(0, 0.001), -5).steps, kSlowestMove);
}

TEST(DynamicPath, WalksEveryTthUsablePointInItsDirection) {
    test::ObjectStore objects;
    objects.addEastLine(4, 40); // entries 7 to 46, end 48: the walk covers 9 to 35
    objects.store.x13[11] = 0;  // an empty slot moves on to 12
    const StoreRun run = storeRuns(objects.store).at(0);
    // Density 0.2 is a stride of 5 from entry 9 to at most 35.
    EXPECT_EQ(pathWalk(objects.store, run, true, 0.2), (std::vector<int>{9, 14, 19, 24, 29, 34}));
    // At stride 2 the empty entry 11 is replaced by 12, but the stride continues from 11, to 13.
    EXPECT_EQ(pathWalk(objects.store, run, true, 0.5),
              (std::vector<int>{9, 12, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35}));
    // Walking backward starts at 35 and steps down by 10.
    EXPECT_EQ(pathWalk(objects.store, run, false, 0.1), (std::vector<int>{35, 25, 15}));
    // A stride of 30 leaves only the starting entry.
    EXPECT_EQ(pathWalk(objects.store, run, false, 1.0 / 30), std::vector<int>{35});
    EXPECT_EQ(pathWalk(objects.store, run, true, 0).size(), 1u) << "density 0: a stride of 10000";
    EXPECT_EQ(pathWalk(objects.store, run, true, 5).size(), 27u) << "a stride never below 1";
}

} // namespace
} // namespace varnock
