/*
 * Builds the text of a dynamic-scenery source for one tile. The constructor writes the database
 * header and the loading and activation sections. For each run of the store, beginRun clears the
 * text kept per run. addAssignment then adds each definition's objects, and the nodes of each
 * distinct path once. endRun closes the run's chain and appends the chain, definitions and paths
 * to the file. Object numbers, spawn node numbers and the polygon's paths carry over from run to
 * run, so the calls must come in this order, with finish last.
 */
#include "generator/objects/dynamic_source.h"

#include "generator/linetypes/line_type.h"
#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/random_source.h"
#include "generator/objects/dynamic_numbers.h"
#include "generator/objects/dynamic_path.h"
#include "generator/objects/store_runs.h"

#include <cmath>

namespace varnock {

namespace {

// These header lines open every file as they stand. Their dyn_path_data reference resolves to the
// label that writeFileStart adds right after them.
constexpr const char* kDatabaseHeader[] = {
    "include dyn_header.inc",
    "data_base   label   word",
    "; DATABASE HEADER ********************************************************",
    "dw  0001             ;00 world set number",
    "dd  9890619      ; N bound",
    "dd  -9890619      ; S bound",
    "dd  2135553183      ; E bound",
    "dd  -2135553183      ; W bound",
    "dd  0           ;18 VOR_DATA",
    "dw  0           ;22 lowest vor freq  (channel 0-199)",
    "dw  0           ;24 highest vor freq (108.00-117.95)",
    "dd  0           ;26 seeds level 8",
    "dd  0           ;30 seeds level 9",
    "dd  0           ;34 seeds level 10",
    "dd  0           ;38 seeds level 11",
    "dd  0           ;42 seeds level 12",
    "dd  0           ;46 seeds level 13",
    "dd  0           ;50 seeds level 14",
    "dd  0           ;54 seeds level 15",
    "dd  0           ;58 OBJECT_DATA",
    "dd  0           ;62 LIBRARY_DATA",
    "dd  0           ;66 FACILITIES_DATA",
    "dd  0           ;70 ANCHOR POINT DATA",
    "dd  0           ;74 COM RADIO DATA",
    "dd  0           ;78 ADF DATD_LAT48A",
    "dd  dyn_path_data - data_base   ;82 DYNAMIC OBJECT PATHS",
    "dd  0,0         ;86 Library id min",
    "dd  0,0         ;94 Library id max",
    "dd  0           ;102 MISC_DATA (ground alt db)",
    "dd  0           ;106 TITLE AND DESCRIPTION DATA",
    "dd  0           ;110",
    "dd  0           ;114 EXCEPTION LIST PTR",
    "dd  0           ;118",
    "dd  0           ;122 (not saved to filelist)",
    "dw  0           ;126 (not saved to filelist)",
};

void line(std::string& out, const std::string& l) {
    out += l;
    out += "\r\n";
}

std::string t(double v) {
    return formatNumberTrimmed(v);
}

std::string band(double latitude) {
    return formatNumber(latitudeBand(latitude));
}

// The anchor's comment: degrees, minutes with two digits, and seconds.
std::string anchorComment(double latitude) {
    const double a = std::fabs(latitude);
    const double degrees = Int(a);
    const double minutes = Int(60 * (a - degrees));
    // Example: 51.5 gives 51:30:0. Minutes below ten get a leading 0. fabs drops the sign, so a
    // southern latitude prints with the same N form.
    const double seconds = (60 * (a - degrees) - minutes) * 60;
    return ";************  SET_LAT_ANCHOR  LAT48_N" + t(degrees) + ":" + (minutes < 10 ? "0" : "") +
           t(minutes) + ":" + t(seconds);
}

void writeFileStart(std::string& out, const BitmapFrame& frame, const DynamicTile& tile) {
    for (const char* l : kDatabaseHeader)
        line(out, l);
    line(out, "; DYN_PATH DATABASE *********************************************************");
    line(out, "dyn_path_data   label   word");
    line(out, "rel_base = dyn_path_data");
    // The latitude band range covers the whole frame, while the bounds below use the tile, which
    // may be smaller.
    line(out, "LATBAND_REL " + band(frame.centreLatitude - frame.sizeY / 2) + ", " +
                  band(frame.centreLatitude + frame.sizeY / 2) + ", dyn_data_1");
    line(out, "EOL");

    const double north = tile.centreLatitude + tile.sizeY / 2;
    const double south = tile.centreLatitude - tile.sizeY / 2;
    const double east = tile.centreLongitude + tile.sizeX / 2;
    const double west = tile.centreLongitude - tile.sizeX / 2;
    const std::string bounds =
        band(north) + ", " + band(south) + "," + t(angle16(east)) + "," + t(angle16(west));
    line(out, "; loading section ***********************************************************");
    line(out, "dyn_data_1  label   word");
    line(out, "FE_DYNAMIC_HEADER " + bounds + ", dynamic_end");
    line(out, "DYN_PATH_HEAD " + bounds);
    line(out, ";**************,ANGL16_" + t(east) + ", ANGL16_" + t(west));

    const Words48 anchor = latitude48(tile.centreLatitude);
    line(out, "; activation section ********************************************************");
    line(out, "  SET_LAT_ANCHOR " + t(anchor.high) + ", " + t(anchor.low));
    line(out, anchorComment(tile.centreLatitude));
}

bool at(std::string_view name, std::size_t position, std::string_view text) {
    // position counts from 1. The size check keeps substr inside the name, so a name that is too
    // short never matches.
    return name.size() >= position - 1 + text.size() && name.substr(position - 1, text.size()) == text;
}

// Characters `from` to `to` of the name (counted from 1) as a hexadecimal id.
std::string id(std::string_view name, std::size_t from, std::size_t to) {
    // Example: characters 5 to 12 of a 12-character name become "0", those eight characters, then
    // "h".
    return "0" + std::string(name.substr(from - 1, to - from + 1)) + "h";
}

bool isTrain(std::string_view name) {
    return name.starts_with("dyn_train");
}

// The chain entry that loads object k's model, by the form of its name; other names load none.
std::string chainEntry(std::string_view name, int k) {
    const std::string definition = "object_definition_" + std::to_string(k);
    const std::string library = "  ADD_OBJECT_LIBRARY " + definition + ",00110000b+0,0";
    const std::string fixedIds = "12345678h, 023456789h, 03456789Ah, ";
    // Names are matched by length and by fixed positions, in this order. A 12-character name
    // without LIB or train at position 5 takes three fixed ids plus characters 5 to 12. A
    // 39-character name takes all four ids from itself. An 18-character dyn_train name takes
    // characters 11 to 18. Any other name with LIB at 5 adds a model named by the rest from
    // character 8, trimmed.
    if (name.size() == 12 && !at(name, 5, "LIB") && !at(name, 5, "train"))
        return library + fixedIds + id(name, 5, 12);
    if (name.size() == 39)
        return library + std::string(name.substr(4, 8)) + "h, " + id(name, 14, 21) + ", " + id(name, 23, 30) +
               ", " + id(name, 32, 39);
    if (isTrain(name) && name.size() == 18)
        return library + fixedIds + id(name, 11, 18);
    if (at(name, 5, "LIB"))
        return "  ADD_OBJECT MODEL_" +
               std::string(trimBlanks(name.substr(std::min<std::size_t>(8, name.size())))) + "," +
               definition + ", 00110000b";
    return {};
}

} // namespace

DynamicTile wholeFrameTile(const BitmapFrame& frame) {
    return {0, 0, frame.centreLatitude, frame.centreLongitude, frame.sizeX, frame.sizeY};
}

DynamicSource::DynamicSource(const BitmapFrame& frame, const DynamicTile& tile, Options options)
    : options_(options) {
    writeFileStart(file_, frame, tile);
}

void DynamicSource::beginRun(const StoreRun& run) {
    // Paths are shared among the runs of one polygon. That list is cleared only when the polygon
    // changes, while the run's chain, definitions and path text always start empty.
    if (run.polygon != polygon_)
        polygonPaths_.clear();
    polygon_ = run.polygon;
    chain_.clear();
    definitions_.clear();
    paths_.clear();
}

std::string DynamicSource::pathLabel(const Path& path) const {
    return "object_path_" + std::to_string(polygon_) + "_" + std::to_string(path.number);
}

const DynamicSource::Path& DynamicSource::choosePath(const MapPointStore& store, const StoreRun& run,
                                                     const DynamicDefinition& definition,
                                                     std::vector<int>& walk, bool& isNew) {
    // Two definitions share a path when offset, side, direction and altitude all agree. Speed is
    // not part of the key, so the first definition's speed sets the path's nodes.
    const auto key = std::make_tuple(definition.offset, definition.side == "right",
                                     definition.direction, definition.altitude);
    for (const Path& p : polygonPaths_) {
        if (p.key == key) {
            isNew = false;
            return p;
        }
    }
    isNew = true;
    // Only direction 1 walks forward; any other value walks backward.
    walk = pathWalk(store, run, definition.direction == 1, options_.pathDensity);
    const int nodes = walk.empty() ? 0 : static_cast<int>(walk.size()) - 1;
    Path p;
    p.key = key;
    p.number = static_cast<int>(polygonPaths_.size());
    // Spawn numbers are reserved from spawnNodes_ + 1, but spawnNodes_ itself grows only when
    // addAssignment writes the nodes. A walk of one point or none gives lastSpawn below
    // firstSpawn, with hasSpawns false.
    p.firstSpawn = spawnNodes_ + 1;
    p.lastSpawn = spawnNodes_ + nodes;
    p.hasSpawns = nodes > 0;
    polygonPaths_.push_back(p);
    // The reference points into polygonPaths_, which a later push_back can reallocate, so
    // addAssignment copies it at once.
    return polygonPaths_.back();
}

void DynamicSource::addObject(const DynamicDefinition& definition, const Path& path, int carsPlaced,
                              RandomSource& random) {
    // Object numbers run over the whole file rather than per run, so labels stay unique across
    // polygons.
    const int k = ++lastObject_;
    ++objects_;
    line(chain_, "object_" + std::to_string(k) + "  label  word");
    if (const std::string entry = chainEntry(definition.name, k); !entry.empty())
        line(chain_, entry);
    line(definitions_, ";************** OBJECT " + std::to_string(k) + " *******************");
    line(definitions_, "object_definition_" + std::to_string(k) + "   label  word");
    // Objects at or past kObjectLimit still get their labels, but no body.
    if (k < kObjectLimit) {
        const bool train = isTrain(definition.name);
        // Drawing again until the spacing is at most 255 picks each of 0 ... 255 alike once the
        // spacing reaches 256; one draw over 256 values does the same without an endless loop.
        const double spacing = train && definition.name.size() == 18 ? carsPlaced
                               : definition.spacing > 256            ? Int(random.next() * 256)
                                                             : Int(random.next() * definition.spacing);
        line(definitions_, "    ANTI_COLLISION_OFF TRUE");
        line(definitions_, "    MOVE_XYZ " + t(spacing) + ", 1, 0, 0");
        // Trains always start at the path's head label, as do about one in ten other objects and
        // any object on a path without spawn nodes. The rest start at a random spawn node.
        // Short-circuiting skips the draw for trains, so they use one random draw fewer.
        if (train || random.next() < 0.1 || !path.hasSpawns)
            line(definitions_, "    DCALL " + pathLabel(path));
        else
            line(definitions_,
                 "    DCALL spawn" +
                     t(Int(path.firstSpawn + (path.lastSpawn - path.firstSpawn) * random.next())));
    }
    line(definitions_, "");
}

void DynamicSource::addAssignment(const MapPointStore& store, const StoreRun& run,
                                  const DynamicDefinition& definition, RandomSource& random) {
    // Runs shorter than minimumLength, and any assignment once the object limit is reached, add
    // nothing, not even a path.
    if (run.end - run.start < options_.minimumLength || lastObject_ >= kObjectLimit)
        return;
    std::vector<int> walk;
    bool isNew = false;
    const Path path = choosePath(store, run, definition, walk, isNew);
    const double count = Int(definition.count);
    // The car index is passed as carsPlaced. The loop also stops at kLastObjectNumber, so an
    // assignment can end part way through.
    for (int car = 0; car < count && lastObject_ < kLastObjectNumber; ++car)
        addObject(definition, path, car, random);
    if (isNew) {
        // A path's head and spawn nodes are written only once; every later use of the path adds
        // just the DJUMP below.
        line(paths_, ";" + std::string(64, '*'));
        line(paths_, pathLabel(path) + " label  word");
        line(paths_, " SET_LLA 2307934, 49208, 305260498, 48227, 2, 0");
        line(paths_, " ANTI_COLLISION_OFF TRUE");
        line(paths_, " SET_HEADING 47671");
        line(paths_, " MOVE_XYZ 1, 5, 0, 0");
        line(paths_, "");
        // The right side negates the offset, as pathPosition expects.
        const double offset = definition.side == "right" ? -definition.offset : definition.offset;
        // spawnNodes_ grows by the number of nodes actually written, which matches the lastSpawn
        // that choosePath reserved.
        spawnNodes_ += writeSpawnNodes(paths_, store, walk, offset, definition.altitude,
                                       definition.speed, path.firstSpawn);
    }
    line(paths_, "DJUMP  " + pathLabel(path));
    line(paths_, "");
}

void DynamicSource::endRun(bool moreRunsFollow) {
    // The chain ends by jumping to the label of the next object number, which the next object's
    // addObject defines. The last run defines that label itself and marks the end of the file.
    const std::string next = "object_" + std::to_string(lastObject_ + 1);
    if (moreRunsFollow) {
        line(chain_, "DJUMP  " + next);
    } else {
        line(chain_, next + " label word");
        line(chain_, " DYN_EOF");
    }
    line(file_, " ;*************************** POLYGON " + std::to_string(polygon_) +
                    " ********************************");
    // Each run appends its chain, definitions and paths blocks in that order, each followed by a
    // blank line.
    file_ += chain_ + "\r\n" + definitions_ + "\r\n" + paths_ + "\r\n";
}

std::string DynamicSource::finish() {
    line(file_, "dynamic_end label   word");
    line(file_, "EOL");
    // file_ is moved out, so the caller owns the text and no run should be added afterwards.
    return std::move(file_);
}

} // namespace varnock
