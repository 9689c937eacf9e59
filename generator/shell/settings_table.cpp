/*
 * Ties each field of every panel's state to its form control, caption, line in the settings file
 * and SlotKind. Each accessor builds its table as a function-local static on the first call and
 * returns a reference to it after that. Array fields are added in loops with element() and an
 * index, so their controls and lines follow from the index. A line number is a position in the
 * file, so changing one moves where that value is kept, and a line of 0 keeps a setting out of the
 * file.
 */
#include "generator/shell/settings_table.h"

namespace varnock {

namespace {

using K = SlotKind;

} // namespace

const SettingsTable<MainPanel>& mainPanelSettings() {
    using P = MainPanel;
    static const SettingsTable<P> table{
        "Form2",
        &ProjectSettings::main,
        {
            {member(&P::workingFolder), {"Text2", "WORKING DIRECTORY"}, 2, K::LocalFolder},
            {member(&P::projectName), {"Text1", "PROJECT NAME"}, 1},
            {member(&P::outputFile), {"Text26", "OUTPUT FILE"}, 10},
            {member(&P::sceneryBglPath), {"Text5", "SCENERY BGL PATH"}, 48},
            {member(&P::flightSimulatorPath), {"Text12", "FLIGHT SIMULATOR PATH"}, 104, K::LocalFolder},
            {member(&P::imageWidth), {"Text3", "IMAGE SIZE  X"}, 3, K::ImageSide},
            {member(&P::imageHeight), {"Text4", "IMAGE SIZE  Y"}, 4, K::ImageSide},
            {member(&P::centreLatitude), {"Text19", "CENTRE POSITION  N"}, 5, K::Latitude},
            {member(&P::centreLongitude), {"Text20", "CENTRE POSITION  E"}, 6, K::Longitude},
            {member(&P::sizeX), {"Text21", "SIZE (DEGREES)  X"}, 7, K::SizeX},
            {member(&P::sizeY), {"Text22", "SIZE (DEGREES)  Y"}, 8, K::SizeY},
            {member(&P::readInLeft), {"Text7", "READ-IN BOX  X from"}, 100},
            {member(&P::readInRight), {"Text8", "READ-IN BOX  X to"}, 101},
            {member(&P::readInTop), {"Text9", "READ-IN BOX  Y from"}, 102},
            {member(&P::readInBottom), {"Text10", "READ-IN BOX  Y to"}, 103},
            {member(&P::searchRadiusLwm), {"Text11", "SEARCH RADIUS  LWM"}, 105},
            {member(&P::searchRadiusVtp), {"Text13", "SEARCH RADIUS  VTP"}, 115},
            {member(&P::reduceLwm), {"Check8", "REDUCE  LWM"}, 128, K::Check},
            {member(&P::reduceLwmFactor), {"Text6", "LWM factor"}, 130},
            {member(&P::reduceVtp), {"Check9", "REDUCE  VTP"}, 129, K::Check},
            {member(&P::reduceVtpFactor), {"Text15", "VTP factor"}, 131},
            {member(&P::islands), {"Check5", "ISLANDS"}, 116, K::CheckedOnLoad},
            {member(&P::lwmOnly), {"Check2", "LWM ONLY"}, 107, K::Check},
            {member(&P::autoFixPixels), {"Check7", "AUTO FIX PIXELS"}, 119, K::Check},
            {member(&P::autoFill), {"Check1", "AUTO FILL"}, 74, K::CheckedOnLoad},
            {member(&P::autoCull), {"Check11", "AUTO CULL"}, 21, K::CheckedOnLoad},
            {member(&P::bmpElev), {"Check6", "BMP ELEV"}, 118, K::Check},
            {member(&P::quickDrawSmall), {"Check3", "SMALL"}, 108, K::Check},
            {member(&P::quickDrawReduced), {"Check4", "REDUCED"}, 109, K::Check},
            {member(&P::fs2002), {"Option3", "FS2002"}, 23, K::SimulatorVariant, {}, {"Option5", "CFS2"}},
        }};
    return table;
}

const SettingsTable<MainWindowControls>& mainWindowSettings() {
    using P = MainWindowControls;
    static const SettingsTable<P> table{
        "analyse",
        &ProjectSettings::mainWindow,
        {
            {member(&P::compile),
             {"Check1", "COMPILE", "After creating LWM or VTP asm file, automatically compile it"},
             50,
             K::Check},
            {member(&P::toFs),
             {"Check2", "TO FS", "Copy compiled .bgl file to Flight Simulator"},
             51,
             K::Check},
            {member(&P::fullScreen), {"Check3", "FULL SCREEN", "Open Tarnbrook maximised"}, 154, K::Check},
            {member(&P::trim), {"Text39", "trim"}, 27},
        }};
    return table;
}

// The twenty square boxes are `Check1` to `Check10` and `Check12` to `Check21`: `Check11` is
// PROCESS ALL. Only the first ten are in the settings file.
const SettingsTable<Lod8SquaresPanel>& lod8Settings() {
    using P = Lod8SquaresPanel;
    // Control names skip Check11, which is PROCESS ALL. When k is below 10 the name is Check(k+1),
    // so k=9 gives Check10; above that it is Check(k+2), so k=10 gives Check12 and k=19 gives
    // Check21.
    static const std::array<std::string, 20> controls = [] {
        std::array<std::string, 20> names;
        for (std::size_t k = 0; k < names.size(); ++k)
            names[k] = "Check" + std::to_string(k < 10 ? k + 1 : k + 2);
        return names;
    }();
    // The captions are the square numbers 1 to 20.
    static const std::array<std::string, 20> captions = [] {
        std::array<std::string, 20> texts;
        for (std::size_t k = 0; k < texts.size(); ++k)
            texts[k] = std::to_string(k + 1);
        return texts;
    }();
    // The table is built in a lambda because its rows come from loops. controls and captions are
    // statics, so the string_views in each label point at strings that live as long as the table.
    static const SettingsTable<P> table = [] {
        SettingsTable<P> t{"Form4", &ProjectSettings::lod8, {}};
        for (std::size_t k = 0; k < 20; ++k)
            t.settings.push_back(
                {element(&P::squares, k), {controls[k], captions[k]}, k < 10 ? int(11 + k) : 0, K::Check});
        t.settings.push_back({member(&P::processAll), {"Check11", "PROCESS ALL"}, 68, K::Check});
        return t;
    }();
    return table;
}

const SettingsTable<EditorPanel>& editorSettings() {
    using P = EditorPanel;
    static const SettingsTable<P> table{
        "Editor",
        &ProjectSettings::editor,
        {
            {member(&P::inputBitmap), {"Text2", "INPUT BITMAP"}, 124},
            // The output bitmap's name is kept twice; the later line is the one a load leaves.
            {member(&P::outputBitmap), {"Text19", "OUTPUT BITMAP"}, 53},
            {member(&P::outputBitmap), {"Text19", "OUTPUT BITMAP"}, 120},
            {member(&P::bitmapX), {"Text20", "Bitmap X coordinate"}, 54},
            {member(&P::bitmapY), {"Text21", "Bitmap Y coordinate"}, 55},
            {member(&P::quickDraw), {"Check8", "QUICK DRAW"}, 138, K::Check},
            {member(&P::lwmOnly), {"Check5", "LWM ONLY"}, 126, K::Check},
            {member(&P::autoJump), {"Check1", "AUTO JUMP"}, 121, K::Check},
            {member(&P::delay), {"Text1", "DELAY"}, 133},
            {member(&P::tool), {"Text3", "MODE"}, 132},
            {member(&P::topLeftPixel), {"Text4", "PIXEL 0, 0"}, 134},
            {member(&P::bridgeTypeFrom), {"Text6", "BRIDGE TYPE from"}, 136},
            {member(&P::bridgeTypeTo), {"Text7", "BRIDGE TYPE to"}, 137},
            {member(&P::noVtpColour), {"Text8", "NO VTP colour"}, 139},
            {member(&P::timing1), {"Text9", "TIMING 1"}, 170},
            {member(&P::timing2), {"Text10", "TIMING 2"}, 171},
        }};
    return table;
}

const SettingsTable<ToolsPanel>& toolsSettings() {
    using P = ToolsPanel;
    static const SettingsTable<P> table = [] {
        SettingsTable<P> t{"Tools",
                           &ProjectSettings::tools,
                           {
                               {member(&P::memory), {"Text14", "MEMORY"}, 106, K::Memory},
                               {member(&P::outputBitmapWidth), {"Text28", "O/P BITMAP SIZE  X"}, 145, K::ImageSide},
                               {member(&P::outputBitmapHeight), {"Text22", "O/P BITMAP SIZE  Y"}, 56, K::ImageSide},
                               {member(&P::centreLatitude), {"Text19", "CENTRE POSITION  N"}, 141, K::Latitude},
                               {member(&P::centreLongitude), {"Text20", "CENTRE POSITION  E"}, 142, K::Longitude},
                               {member(&P::sizeX), {"Text21", "SIZE (DEGREES)  X"}, 143, K::SizeX},
                               {member(&P::sizeY), {"Text2", "SIZE (DEGREES)  Y"}, 140, K::SizeY},
                               {member(&P::dataFile), {"Text27", "DATA FILE"}, 144},
                           }};
        static constexpr std::string_view first[] = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
        static constexpr std::string_view second[] = {"Text30", "Text31", "Text32",
                                                      "Text33", "Text34", "Text35"};
        static constexpr std::string_view captions[] = {"P1", "P2", "P3", "P4",  "P5",  "P6",
                                                        "P7", "P8", "P9", "P10", "P11", "P12"};
        for (std::size_t k = 0; k < 6; ++k)
            t.settings.push_back({element(&P::firstParameters, k), {first[k], captions[k]}, int(146 + k)});
        for (std::size_t k = 0; k < 6; ++k)
            t.settings.push_back(
                {element(&P::secondParameters, k), {second[k], captions[6 + k]}, int(159 + k)});
        t.settings.push_back({member(&P::loadAll), {"Check1", "LOAD ALL"}, 152, K::Check});
        t.settings.push_back(
            {member(&P::fitPositionToData), {"Check2", "FIT POSITION TO DATA"}, 153, K::Check});
        // The colour bars are checked together once all are read (applyColourBarRule).
        static constexpr std::string_view bars[] = {"VScroll1", "VScroll2", "VScroll3", "VScroll4",
                                                    "VScroll5"};
        static constexpr std::string_view barCaptions[] = {"R", "G", "B", "GRID", "GRID"};
        for (std::size_t k = 0; k < 5; ++k)
            t.settings.push_back(
                {element(&P::colourBars, k), {bars[k], barCaptions[k]}, int(110 + k), K::Integer});
        return t;
    }();
    return table;
}

const SettingsTable<ObjectsPanel>& objectsSettings() {
    using P = ObjectsPanel;
    static const SettingsTable<P> table{
        "Form5",
        &ProjectSettings::objects,
        {
            {member(&P::object), {"Text1", "OBJECT"}, 75},
            {member(&P::perMile), {"Text2", "PER MILE"}, 76},
            {member(&P::group), {"Text3", "GROUP"}, 77},
            {member(&P::distanceFromRoad), {"Text4", "DISTANCE FROM ROAD"}, 78},
            {member(&P::side), {"Text5", "SIDE"}, 79},
            {member(&P::size), {"Text6", "SIZE"}, 80},
            {member(&P::parameters), {"Text7", "PARAMETERS"}, 81},
            {member(&P::description), {"Text8", "DESCRIPTION"}, 82},
            {member(&P::airportPath), {"Text9", "AIRPORT PATH"}, 158},
            {member(&P::cull), {"Check1", "CULL"}, 175, K::Check},
            {member(&P::cullAmount), {"Text12", "AMOUNT"}, 177},
            {member(&P::cullBitmapSize), {"Text13", "CULL BITMAP SIZE"}, 178},
            {member(&P::densityBitmap), {"Check2", "DENSITY BMP"}, 176, K::Check},
            {member(&P::dynamicObjects), {"Check3", "DYNAMIC OBJECTS"}, 179, K::Check},
            {member(&P::staticObjects), {"Check4", "STATIC OBJECTS"}, 180, K::Check},
            {member(&P::density), {"Text14", "DENSITY"}, 181},
            {member(&P::fileSplit), {"Text15", "FILE SPLIT"}, 182},
            {member(&P::minimumRoadLength), {"Text16", "LENGTH"}, 183},
            {member(&P::labelMode), {}, 184, K::Byte},
        }};
    return table;
}

const SettingsTable<TerrainPanel>& terrainSettings() {
    using P = TerrainPanel;
    static const SettingsTable<P> table = [] {
        SettingsTable<P> t{"TERRAIN",
                           &ProjectSettings::terrain,
                           {
                               {member(&P::projectName), {"Text1", "PROJECT NAME"}, 86},
                               {member(&P::workingFolder), {"Text3", "WORKING DIRECTORY"}, 88},
                               {member(&P::sceneryBglPath), {"Text4", "SCENERY BGL PATH"}, 89},
                               {member(&P::sceneryPath), {"Text2", "SCENERY PATH"}, 135},
                               {member(&P::lod), {"Text6", "LOD"}, 174},
                           }};
        static constexpr std::string_view boxes[] = {"Text10", "Text11", "Text12", "Text13", "Text14",
                                                     "Text15", "Text16", "Text17", "Text18"};
        static constexpr std::string_view captions[] = {
            "CENTRE POSITION  N", "CENTRE POSITION  E", "SIZE (DEGREES)  X", "SIZE (DEGREES)  Y", "LATITUDE",
            "LONGITUDE",          "SCALE",              "OUTPUT FILE",       "Text18"};
        for (std::size_t k = 0; k < 9; ++k)
            t.settings.push_back({element(&P::boxes, k), {boxes[k], captions[k]}, int(90 + k)});
        t.settings.push_back({member(&P::copyToFs), {"Check1", "COPY TO FS"}, 99, K::Check});
        t.settings.push_back({member(&P::tmOnly), {"Check2", "TM ONLY"}, 172, K::Check});
        t.settings.push_back({member(&P::lcOnly), {"Check3", "LC ONLY"}, 173, K::Check});
        return t;
    }();
    return table;
}

const SettingsTable<ElevationBitmapPanel>& elevationSettings() {
    using P = ElevationBitmapPanel;
    static const SettingsTable<P> table{
        "SetBounds",
        &ProjectSettings::elevation,
        {
            {member(&P::centreLatitude), {"Text1", "CENTRE POSITION  N"}, 165, K::Latitude},
            {member(&P::centreLongitude), {"Text2", "CENTRE POSITION  E"}, 166, K::Longitude},
            {member(&P::sizeX), {"Text3", "SIZE (DEGREES)  X"}, 167, K::SizeX},
            {member(&P::sizeY), {"Text4", "SIZE (DEGREES)  Y"}, 168, K::SizeY},
            {member(&P::scale), {"Text5", "SCALE"}, 169},
        }};
    return table;
}

const SettingsTable<ViewSettings>& viewSettings() {
    using P = ViewSettings;
    static const SettingsTable<P> table{
        "",
        &ProjectSettings::view,
        {
            {member(&P::zoom), {}, 24, K::Real},
            {member(&P::centreX), {}, 25, K::Real},
            {member(&P::centreY), {}, 26, K::Real},
            // RECALL after a restart brings back the view the program was closed with.
            {member(&P::savedZoom), {}, 83, K::SavedView, member(&P::zoom)},
            {member(&P::savedCentreX), {}, 84, K::SavedView, member(&P::centreX)},
            {member(&P::savedCentreY), {}, 85, K::SavedView, member(&P::centreY)},
            {member(&P::bitmapOffsetX), {}, 155, K::Integer},
            {member(&P::bitmapOffsetY), {}, 156, K::Integer},
            {member(&P::pixelSize), {}, 157, K::Integer},
        }};
    return table;
}

} // namespace varnock
