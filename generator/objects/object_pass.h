#pragma once

#include "generator/model/bitmap_frame.h"
#include "generator/objects/dynamic_source.h"
#include "generator/objects/static_placement.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace varnock {

class MapPointStore;
class ProcessRunner;
class RandomSource;
class Reporter;
struct ObjectCulling;

// What the object pass takes from the panels, read once at its start. Paths of this machine are
// already native; the object path and the scenery folder are also written into the .apt file as
// typed, for Airport for Windows.
struct ObjectPassSettings {
    bool staticObjects = false;                  // STATIC OBJECTS: write the .apt file
    bool dynamicObjects = false;                 // DYNAMIC OBJECTS: write (and compile) the dynamic source
    bool cull = false;                           // CULL
    int cullAmount = 0;                          // AMOUNT; 0 leaves culling off
    bool densityBitmap = false;                  // DENSITY BMP
    std::string visRange = "8";                  // VIS RANGE, as typed
    std::string objectPath = "c:\\airport\\api"; // object library folder, as typed
    std::string sceneryBglPath;                  // SCENERY BGL PATH, as typed
    DynamicSource::Options dynamic;              // DENSITY and LENGTH
    BitmapFrame frame;                   // the Main panel's centre and size, the bitmap's width and height
    std::string output;                  // OUTPUT FILE, trimmed
    std::filesystem::path workingFolder; // WORKING DIRECTORY
    std::filesystem::path densityBitmapFile; // {working folder}\bitmaps\{project}_obj.bmp
    std::filesystem::path sceneryFolder;     // SCENERY BGL PATH, where the dynamic BGL goes
};

struct ObjectPassResult {
    bool succeeded = false; // every file written (and the dynamic one compiled and copied)
    int staticObjects = 0;
    int aptFiles = 0; // files of this pass, which CALL AIRPORT starts Airport for Windows on
    int dynamicObjects = 0;
    int pathNodes = 0;
    std::vector<ObjectMark> marks;
};

// The dynamic source of tile (i, j) and where its compiled file goes.
std::filesystem::path dynamicSourceFile(const ObjectPassSettings& settings, const DynamicTile& tile);
std::filesystem::path dynamicInstalledFile(const ObjectPassSettings& settings, const DynamicTile& tile);

// One object pass over the store: every run's object assignment (by its colour index in
// `assignments`) is cut into definitions; static ones are placed along the run into the .apt
// files, "dyn_" ones go to the dynamic source of `tile`. Then the files are written, and a dynamic
// source that defines objects is compiled with the working folder's bglc.exe and copied into the
// scenery folder. Stops at the first file that cannot be written, or a compile or copy that
// fails, with the reason on the status line; "Finished creating Airport objects" is shown only
// once the .apt files are all written.
ObjectPassResult runObjectPass(const MapPointStore& store, std::span<const std::string> assignments,
                               const ObjectPassSettings& settings, const DynamicTile& tile,
                               const ObjectCulling& culling, RandomSource& random, ProcessRunner& runner,
                               Reporter& reporter);

} // namespace varnock
