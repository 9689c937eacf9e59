#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "generator/display/view_settings.h"

namespace varnock {

// Every value the settings file carries, panel by panel. Members are named after the controls
// they stand for, so the code of each panel can be read beside the panel itself. Text boxes keep
// their text exactly as typed (a file read and written again gives the same bytes); check boxes
// are bools. The initialisers are the panels' own defaults, in effect until a settings file is
// read.

// The Main panel (`Form2`).
struct MainPanel {
    std::string Text1 = "test";                              // PROJECT NAME
    std::string Text2 = "c:\\varnock";                       // WORKING DIRECTORY
    std::string Text26 = "test.asm";                         // OUTPUT FILE (base name)
    std::string Text5 = "c:\\fs2004\\addon scenery\\scenery"; // SCENERY BGL PATH
    std::string Text12 = "c:\\fs2004";                       // FLIGHT SIMULATOR PATH
    std::string Text3 = "1600";                              // IMAGE SIZE, width
    std::string Text4 = "1200";                              // IMAGE SIZE, height
    std::string Text19 = "10";                               // CENTRE POSITION, N
    std::string Text20 = "40";                               // CENTRE POSITION, E
    std::string Text21 = "1.1743";                           // SIZE (DEGREES), X
    std::string Text22 = "0.8865";                           // SIZE (DEGREES), Y
    std::string Text7 = "0";                                 // READ-IN BOX, left X
    std::string Text8 = "99999";                             // READ-IN BOX, right X
    std::string Text9 = "0";                                 // READ-IN BOX, top Y
    std::string Text10 = "99999";                            // READ-IN BOX, bottom Y
    std::string Text11 = "6";                                // SEARCH RADIUS, LWM
    std::string Text13 = "6";                                // SEARCH RADIUS, VTP
    bool Check8 = false;                                     // REDUCE, LWM
    std::string Text6 = "1";                                 // REDUCE, LWM factor
    bool Check9 = false;                                     // REDUCE, VTP
    std::string Text15 = "1";                                // REDUCE, VTP factor
    bool Check5 = false;                                     // ISLANDS
    bool Check2 = false;                                     // LWM ONLY
    bool Check7 = false;                                     // AUTO FIX PIXELS
    bool Check1 = false;                                     // AUTO FILL
    bool Check11 = true;                                     // AUTO CULL
    bool Check6 = false;                                     // BMP ELEV
    bool Check3 = false;                                     // SMALL (QUICK DRAW)
    bool Check4 = false;                                     // REDUCED (QUICK DRAW)
    bool Option3 = true; // "FS2002" selected; false means `Option5`, "CFS2"

    bool operator==(const MainPanel&) const = default;
};

// The main window (`analyse`): the controls beside the processing chain.
struct MainWindowControls {
    std::string Text39 = "3"; // "trim"
    bool Check1 = false;      // COMPILE
    bool Check2 = false;      // TO FS
    bool Check3 = false;      // FULL SCREEN (viewer)

    bool operator==(const MainWindowControls&) const = default;
};

// The LOD8 Squares panel (`Form4`).
struct Lod8SquaresPanel {
    // The twenty boxes' check states: squares[i] is box i + 1 (`Check1` to `Check10`, then
    // `Check12` to `Check21`). The settings file keeps only the first ten; boxes 1 to 5 start
    // checked.
    std::array<bool, 20> squares{true, true, true, true, true};
    bool Check11 = false;           // PROCESS ALL

    bool operator==(const Lod8SquaresPanel&) const = default;
};

// The Editor panel.
struct EditorPanel {
    std::string Text19;         // editor bitmap file name
    std::string Text20;         // bitmap X
    std::string Text21;         // bitmap Y
    std::string Text2;          // INPUT BITMAP
    bool Check1 = false;        // AUTO JUMP (jump to next error)
    bool Check5 = false;        // LWM-only display
    std::string Text3;          // selected tool (mode box)
    std::string Text1 = "0.2";  // DELAY
    std::string Text4 = "land"; // PIXEL 0, 0
    std::string Text6 = "0";    // bridge type range, lower
    std::string Text7 = "9";    // bridge type range, upper
    bool Check8 = false;        // reduce bitmap drawing
    std::string Text8 = "red";  // NO VTP colour
    std::string Text9;          // timing value
    std::string Text10;         // timing value

    bool operator==(const EditorPanel&) const = default;
};

// The Tools panel.
struct ToolsPanel {
    std::string Text22;              // O/P BITMAP SIZE, vertical
    std::string Text28;              // O/P BITMAP SIZE, horizontal
    std::string Text14 = "1000000";  // MEMORY: entries of the map point store
    // `VScroll1` to `VScroll5`: the colour scroll bars (R, G, B and the two GRID greys).
    std::array<int, 5> VScroll{25078, 27753, 23406, 16719, 0};
    std::string Text2;               // SIZE (DEGREES), Y
    std::string Text19;              // CENTRE POSITION, lat
    std::string Text20;              // CENTRE POSITION, lon
    std::string Text21;              // SIZE (DEGREES), X
    std::string Text27 = "5688.dat"; // import file
    // `Text3` to `Text8`: parameters P1 to P6.
    std::array<std::string, 6> firstParameters{"1", "1", "1", "1", "1", "1"};
    // `Text30` to `Text35`: parameters P7 to P12.
    std::array<std::string, 6> secondParameters{"1", "1", "1", "1", "1", "1"};
    bool Check1 = false; // LOAD ALL (load all polygon types)
    bool Check2 = false; // fit position to data

    bool operator==(const ToolsPanel&) const = default;
};

// The Objects panel (`Form5`).
struct ObjectsPanel {
    std::string Text1 = "TREES_1\\TRST20_3.API";           // object
    std::string Text2 = "100";                             // objects per mile
    std::string Text3 = "3";                               // group
    std::string Text4 = "10,25";                           // distance from road
    std::string Text5 = "both";                            // side
    std::string Text6 = "100,220";                         // size
    std::string Text7 = "2,3 3,8 20,60 23,66 10,38 17,20"; // parameters
    std::string Text8 = "small house";                     // description
    std::string Text9 = "c:\\airport";                     // airport program folder
    bool Check1 = false;                                   // CULL
    bool Check2 = false;                                   // DENSITY BMP
    bool Check3 = false;                                   // DYNAMIC OBJECTS
    bool Check4 = false;                                   // STATIC OBJECTS
    std::string Text12;                                    // culling AMOUNT
    std::string Text13;                                    // culling bitmap size
    std::string Text14;                                    // path point DENSITY
    std::string Text15;                                    // FILE SPLIT
    std::string Text16;                                    // minimum road LENGTH
    std::uint8_t labelMode = 0;                            // 0 static captions, 1 dynamic

    bool operator==(const ObjectsPanel&) const = default;
};

// The TERRAIN panel.
struct TerrainPanel {
    std::string Text1;                         // PROJECT NAME (project sub-folder)
    std::string Text2;                         // scenery path
    std::string Text3 = "c:\\Varnock\\terrain"; // WORKING DIRECTORY
    std::string Text4;                         // SCENERY BGL PATH
    std::string Text6 = "10";                  // LOD
    std::array<std::string, 9> boxes;          // `Text10` to `Text18`: boxes[i] is Text(10 + i)
    bool Check1 = false;
    bool Check2 = false;
    bool Check3 = false;

    bool operator==(const TerrainPanel&) const = default;
};

// The elevation-bitmap panel (`SetBounds`).
struct ElevationBitmapPanel {
    std::string Text1 = "10";     // CENTRE POSITION N
    std::string Text2 = "40";     // CENTRE POSITION E
    std::string Text3 = "1.1743"; // SIZE (DEGREES) X
    std::string Text4 = "0.8865"; // SIZE (DEGREES) Y
    std::string Text5 = "5100";   // SCALE: elevation at grey value 255

    bool operator==(const ElevationBitmapPanel&) const = default;
};

// The view values of the map display that travel with the project.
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

// The colour scroll bars when the stored ones are unusable.
inline constexpr std::array<int, 5> kDefaultColourBars{25078, 27753, 23406, 16719, 0};

} // namespace varnock
