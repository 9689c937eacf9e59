#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "generator/display/view_settings.h"
#include "generator/model/bitmap_frame.h"

namespace varnock {

// Every value the settings file carries, panel by panel, named for what it holds. Which control
// shows a value, its caption and its line in the settings file are given once, in the panel's
// table (settings_table.h). Text boxes keep their text exactly as typed (a file read and written
// again gives the same bytes); check boxes are bools. The initialisers are the panels' own
// defaults, in effect until a settings file is read.

// The Main panel.
struct MainPanel {
    std::string projectName = "test";
    std::string workingFolder = "c:\\varnock";
    std::string outputFile = "test.asm"; // base name of the two source files
    std::string sceneryBglPath = "c:\\fs2004\\addon scenery\\scenery";
    std::string flightSimulatorPath = "c:\\fs2004";
    std::string imageWidth = "1600";
    std::string imageHeight = "1200";
    std::string centreLatitude = "10";
    std::string centreLongitude = "40";
    std::string sizeX = "1.1743"; // degrees of longitude
    std::string sizeY = "0.8865"; // degrees of latitude
    std::string readInLeft = "0";
    std::string readInRight = "99999";
    std::string readInTop = "0";
    std::string readInBottom = "99999";
    std::string searchRadiusLwm = "6";
    std::string searchRadiusVtp = "6";
    bool reduceLwm = false;
    std::string reduceLwmFactor = "1";
    bool reduceVtp = false;
    std::string reduceVtpFactor = "1";
    bool islands = false;
    bool lwmOnly = false;
    bool autoFixPixels = false;
    bool autoFill = false;
    bool autoCull = true;
    bool bmpElev = false;
    bool quickDrawSmall = false;
    bool quickDrawReduced = false;
    bool fs2002 = true; // the simulator variant: FS2002, else CFS2

    bool operator==(const MainPanel&) const = default;
};

// The main window: the controls beside the processing chain.
struct MainWindowControls {
    std::string trim = "3";
    bool compile = false;
    bool toFs = false;
    bool fullScreen = false; // open the viewer maximised

    bool operator==(const MainWindowControls&) const = default;
};

// The LOD8 Squares panel.
struct Lod8SquaresPanel {
    // The twenty boxes' check states: squares[i] is box i + 1. The settings file keeps only the
    // first ten; boxes 1 to 5 start checked.
    std::array<bool, 20> squares{true, true, true, true, true};
    bool processAll = false;

    bool operator==(const Lod8SquaresPanel&) const = default;
};

// The Editor panel.
struct EditorPanel {
    std::string outputBitmap; // the editor bitmap's file name
    std::string bitmapX;
    std::string bitmapY;
    std::string inputBitmap;
    bool autoJump = false; // jump to the next error
    bool lwmOnly = false;  // show LWM lines only
    std::string tool;      // the selected tool (mode box)
    std::string delay = "0.2";
    std::string topLeftPixel = "land"; // PIXEL 0, 0: land or water
    std::string bridgeTypeFrom = "0";
    std::string bridgeTypeTo = "9";
    bool quickDraw = false; // reduce bitmap drawing
    std::string noVtpColour = "red";
    std::string timing1;
    std::string timing2;

    bool operator==(const EditorPanel&) const = default;
};

// The Tools panel.
struct ToolsPanel {
    std::string outputBitmapHeight;
    std::string outputBitmapWidth;
    std::string memory = "1000000"; // entries of the map point store
    // The colour scroll bars: background R, G, B and the two grid greys.
    std::array<int, 5> colourBars{25078, 27753, 23406, 16719, 0};
    std::string sizeY;
    std::string centreLatitude;
    std::string centreLongitude;
    std::string sizeX;
    std::string dataFile = "5688.dat";                                         // import file
    std::array<std::string, 6> firstParameters{"1", "1", "1", "1", "1", "1"};  // P1 to P6
    std::array<std::string, 6> secondParameters{"1", "1", "1", "1", "1", "1"}; // P7 to P12
    bool loadAll = false;                                                      // load all polygon types
    bool fitPositionToData = false;

    bool operator==(const ToolsPanel&) const = default;
};

// The Objects panel.
struct ObjectsPanel {
    std::string object = "TREES_1\\TRST20_3.API";
    std::string perMile = "100";
    std::string group = "3";
    std::string distanceFromRoad = "10,25";
    std::string side = "both";
    std::string size = "100,220";
    std::string parameters = "2,3 3,8 20,60 23,66 10,38 17,20";
    std::string description = "small house";
    std::string airportPath = "c:\\airport"; // the outside airport program's folder
    bool cull = false;
    bool densityBitmap = false;
    bool dynamicObjects = false;
    bool staticObjects = false;
    std::string cullAmount;
    std::string cullBitmapSize;
    std::string density; // path point density
    std::string fileSplit;
    std::string minimumRoadLength;
    std::uint8_t labelMode = 0; // 0 static captions, 1 dynamic

    bool operator==(const ObjectsPanel&) const = default;
};

// The TERRAIN panel.
struct TerrainPanel {
    std::string projectName; // the project's sub-folder
    std::string sceneryPath;
    std::string workingFolder = "c:\\Varnock\\terrain";
    std::string sceneryBglPath;
    std::string lod = "10";
    // The nine boxes the settings file keeps (`Text10` to `Text18`), by the indexes below.
    std::array<std::string, 9> boxes{"10", "40", "1.1743", "0.8865", "", "", "20", "", ""};
    static constexpr std::size_t kMeshLatitude = 0;  // TERRAIN MESH CENTRE POSITION N
    static constexpr std::size_t kMeshLongitude = 1; // TERRAIN MESH CENTRE POSITION E
    static constexpr std::size_t kMeshSizeX = 2;     // TERRAIN MESH SIZE (DEGREES) X
    static constexpr std::size_t kMeshSizeY = 3;     // TERRAIN MESH SIZE (DEGREES) Y
    static constexpr std::size_t kRunFsLatitude = 4;
    static constexpr std::size_t kRunFsLongitude = 5;
    static constexpr std::size_t kScale = 6;      // metres of elevation per grey step
    static constexpr std::size_t kOutputFile = 7; // name of the scenery BGL copied into the simulator
    bool copyToFs = false;
    bool tmOnly = false;
    bool lcOnly = false;
    // The settings file has no line for these: they live while the program runs.
    std::string landclassLatitude = "10";
    std::string landclassLongitude = "40";
    std::string landclassSizeX = "1.1743";
    std::string landclassSizeY = "0.8865";
    bool drawLc = false;
    std::string lcType = "5";
    std::string lcSize = "1";

    bool operator==(const TerrainPanel&) const = default;
};

// The elevation-bitmap panel.
struct ElevationBitmapPanel {
    std::string centreLatitude = "10";
    std::string centreLongitude = "40";
    std::string sizeX = "1.1743";
    std::string sizeY = "0.8865";
    std::string scale = "5100"; // elevation at grey value 255

    bool operator==(const ElevationBitmapPanel&) const = default;
};

// Every panel's values, and the view values of the map display that travel with the project.
struct ProjectSettings {
    MainPanel main;
    MainWindowControls mainWindow;
    Lod8SquaresPanel lod8;
    EditorPanel editor;
    ToolsPanel tools;
    ObjectsPanel objects;
    TerrainPanel terrain;
    ElevationBitmapPanel elevation;
    ViewSettings view;

    bool operator==(const ProjectSettings&) const = default;
};

// The Main panel's CENTRE POSITION and SIZE (DEGREES) as numbers, a box that holds no number
// counting as 0; width and height are left 0.
BitmapFrame positionFrame(const MainPanel& m);

// The same with the IMAGE SIZE boxes, truncated toward zero.
BitmapFrame bitmapFrame(const MainPanel& m);

// The colour scroll bars when the stored ones are unusable.
inline constexpr std::array<int, 5> kDefaultColourBars{25078, 27753, 23406, 16719, 0};

} // namespace varnock
