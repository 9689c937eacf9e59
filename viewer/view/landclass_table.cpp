/*
 * Builds the two 256-entry lookups for landclass bytes: name and group from a sparse list of named
 * classes, and map colour from a sparse list of coloured classes, each laid over defaults for the
 * gaps. Both tables are built on first use inside landclassTable and landclassColour and kept to
 * the end of the program, so the reference landclassTable hands out stays valid.
 * landclassGroupName maps a group number to its display word.
 */
#include "viewer/view/landclass_table.h"

namespace tarnbrook {

namespace {
// One named class; its number indexes the table, so it must lie in 0 to 255.
struct Named {
    int number;
    const char* name;
    // No named entry uses kUnused or kUndefined; those groups come only from the defaults in
    // makeTable.
    LandclassGroup group;
};
// Every named class; the numbers between them are "Unused" below 143 and "Undefined" from it.
constexpr Named kNamed[] = {
    {0, "Ocean, Sea, Large Lake", kWatery},
    {1, "Large City Urban Grid Wet (DO NOT USE)", kCities},
    {2, "Low Sparse Grassland", kGrassy},
    {3, "Coniferous Forest", kForest},
    {4, "Deciduous Conifer Forest", kForest},
    {5, "Deciduous Broadleaf Forest", kForest},
    {6, "Evergreen Broadleaf Forests", kForest},
    {7, "Tall Grasses And Shrubs", kGrassy},
    {8, "Bare Desert", kBare},
    {9, "Upland Tundra", kBare},
    {10, "Irrigated Grassland", kGrassy},
    {11, "Semi Desert", kBare},
    {13, "Wooded Wet Swamp", kWatery},
    {16, "Shrub Evergreen", kForest},
    {17, "Shrub Deciduous", kForest},
    {19, "Evergreen Forest And Fields", kForest},
    {20, "Cool Rain Forest", kForest},
    {21, "Conifer Boreal Forest", kForest},
    {22, "Cool Conifer Forest", kForest},
    {23, "Cool Mixed Forest", kForest},
    {24, "Mixed Forest", kForest},
    {25, "Cool Broadleaf Forest", kForest},
    {26, "Southern Deciduous Broadleaf Forest", kForest},
    {27, "Conifer Forest", kForest},
    {28, "Montane Tropical Forests", kForest},
    {29, "Seasonal Tropical Forest", kForest},
    {30, "Cool Crops And Towns", kFields},
    {31, "Crops And Town", kFields},
    {32, "Dry Tropical Woods", kForest},
    {33, "Tropical Rainforest", kForest},
    {34, "Tropical Degraded Forest", kForest},
    {35, "Corn And Beans Cropland", kFields},
    {36, "Rice Paddy And Field", kFields},
    {37, "Hot Irrigated Cropland", kFields},
    {38, "Cool Irrigated Cropland", kFields},
    {40, "Cool Grasses And Shrubs", kGrassy},
    {41, "Hot And Mild Grasses And Shrubs", kGrassy},
    {42, "Cold Grassland", kGrassy},
    {43, "Savanna (Woods)", kForest},
    {44, "Mire Bog Fen", kWatery},
    {45, "Marsh Wetland", kWatery},
    {46, "Mediterranean Scrub", kBare},
    {47, "Dry Woody Scrub", kBare},
    {48, "Dry Evergreen Woods", kForest},
    {50, "Sand Desert", kBare},
    {51, "Semi Desert Shrubs", kBare},
    {52, "Semi Desert Sage", kBare},
    {53, "Barren Tundra", kBare},
    {54, "Cool Southern Hemisphere Mixed Forests", kForest},
    {55, "Cool Fields And Woods", kForest},
    {56, "Forest And Field", kFields},
    {57, "Cool Forest And Field", kFields},
    {58, "Fields And Woody Savanna", kForest},
    {59, "Succulent And Thorn Scrub", kOthers},
    {60, "Small Leaf Mixed Woods", kForest},
    {61, "Deciduous And Mixed Boreal Forest", kForest},
    {62, "Narrow Conifers", kForest},
    {63, "Wooded Tundra", kForest},
    {64, "Heath Scrub", kGrassy},
    {69, "Polar And Alpine Desert", kBare},
    {72, "Mangrove", kWatery},
    {76, "Crop And Water Mixtures", kWatery},
    {78, "Southern Hemisphere Mixed Forest", kForest},
    {89, "Moist Eucalyptus", kForest},
    {90, "Rain Green Tropical Forest", kForest},
    {91, "Woody Savanna", kForest},
    {92, "Broadleaf Crops", kFields},
    {93, "Grass Crops", kFields},
    {94, "Crops Grass Shrubs", kGrassy},
    {100, "Ocean, Sea, Large Lake", kWatery},
    {101, "Large City Urban Grid Wet", kCities},
    {102, "Large City Urban Grid Dry", kCities},
    {103, "Large City Urban Non Grid Wet", kCities},
    {104, "Large City Urban Non Grid Dry", kCities},
    {105, "Medium City Urban Grid Wet", kCities},
    {106, "Medium City Urban Grid Dry", kCities},
    {107, "Medium City Urban Non Grid Wet", kCities},
    {108, "Medium City Urban Non Grid Dry", kCities},
    {109, "Large City Suburban Grid Wet", kCities},
    {110, "Large City Suburban Grid Dry", kCities},
    {111, "Large City Suburban Non Grid Wet", kCities},
    {112, "Large City Suburban Non Grid Dry", kCities},
    {113, "Medium City Suburban Grid Wet", kCities},
    {114, "Medium City Suburban Grid Dry", kCities},
    {115, "Medium City Suburban Non Grid Wet", kCities},
    {116, "Medium City Suburban Non Grid Dry", kCities},
    {117, "Small City Suburban Grid Wet", kCities},
    {118, "Small City Suburban Grid Dry", kCities},
    {119, "Small City Suburban Non Grid Wet", kCities},
    {120, "Small City Suburban Non Grid Dry", kCities},
    {121, "Large City Highrise", kCities},
    {122, "Ice", kBare},
    {123, "Inland Water (DO NOT USE)", kWatery},
    {124, "Ocean Inlet (DO NOT USE)", kWatery},
    {125, "Non Perennial Inland Water (DO NOT USE)", kWatery},
    {126, "Non Perennial Inland Sea (DO NOT USE)", kWatery},
    {127, "Reef", kWatery},
    {128, "Grass", kGrassy},
    {129, "Arid", kBare},
    {130, "Rock", kBare},
    {131, "Dirt", kBare},
    {132, "Coral", kBare},
    {133, "Lava", kBare},
    {134, "Park", kGrassy},
    {135, "Golf Course", kOthers},
    {136, "Cement", kBare},
    {137, "Tan Sand Beach", kBare},
    {138, "Black Sand Beach", kBare},
    {139, "Airfield1 (DO NOT USE)", kOthers},
    {140, "Airfield2 (DO NOT USE)", kOthers},
    {141, "Rock Volcanic", kBare},
    {142, "Rock Ice", kBare},
    {252, "Custom Texture with All Seasons", kOthers},
    {253, "Custom Texture", kOthers},
    {254, "Transparent", kOthers},
    {255, "Invalid", kOthers},
};

// One class with its own map colour; the number indexes the colour table.
struct Coloured {
    int number;
    // Stored as given, with no conversion, over the default.
    Pixel555 colour;
};
// The classes with a colour of their own; unused ones are red, undefined ones yellow.
constexpr Coloured kColoured[] = {
    {0, 0x5F7B},   {1, 0x318A},   {2, 0x4A0C},   {3, 0x18E5},   {4, 0x1D06},   {5, 0x14C5},   {6, 0x18C5},
    {7, 0x2126},   {8, 0x564E},   {9, 0x35AA},   {10, 0x2968},  {11, 0x3989},  {12, 0x4A2D},  {13, 0x1CE5},
    {16, 0x1CE5},  {17, 0x14C4},  {19, 0x2D68},  {20, 0x18E5},  {21, 0x10A3},  {22, 0x18E5},  {23, 0x10A4},
    {24, 0x10A4},  {25, 0x10A4},  {26, 0x14C4},  {27, 0x18E5},  {28, 0x10A4},  {29, 0x14C4},  {30, 0x35AA},
    {31, 0x3189},  {32, 0x1D06},  {33, 0x14A4},  {34, 0x18E5},  {35, 0x41C9},  {36, 0x3589},  {37, 0x3DCA},
    {38, 0x2D88},  {40, 0x2126},  {41, 0x460C},  {42, 0x2988},  {43, 0x2527},  {44, 0x3188},  {45, 0x35A9},
    {46, 0x18E5},  {47, 0x18C5},  {48, 0x1D06},  {50, 0x522D},  {51, 0x3989},  {52, 0x4A0C},  {53, 0x31A9},
    {54, 0x14C5},  {55, 0x2967},  {56, 0x2D68},  {57, 0x2D88},  {58, 0x1D06},  {59, 0x41EB},  {60, 0x10A4},
    {61, 0x18C5},  {62, 0x18E5},  {63, 0x18C5},  {64, 0x31A9},  {69, 0x3D8B},  {72, 0x18E5},  {76, 0x3188},
    {78, 0x14C4},  {89, 0x18C5},  {90, 0x10A4},  {91, 0x18E5},  {92, 0x3189},  {93, 0x3188},  {94, 0x2527},
    {95, 0x2D88},  {96, 0x2D88},  {97, 0x2967},  {98, 0x41CA},  {99, 0x41EC},  {100, 0x639C}, {101, 0x556A},
    {102, 0x65AC}, {103, 0x65AC}, {104, 0x5D8B}, {105, 0x5569}, {106, 0x61AB}, {107, 0x598A}, {108, 0x760D},
    {109, 0x5569}, {110, 0x61AB}, {111, 0x5569}, {112, 0x65CB}, {113, 0x4927}, {114, 0x5D8A}, {115, 0x5568},
    {116, 0x7E2D}, {117, 0x4927}, {118, 0x5D8A}, {119, 0x4906}, {120, 0x71ED}, {121, 0x65EE}, {122, 0x6B5A},
    {123, 0x5B7B}, {124, 0x5B7A}, {125, 0x5B7A}, {126, 0x5B7A}, {127, 0x5B7A}, {128, 0x2988}, {129, 0x524D},
    {130, 0x3DCD}, {131, 0x3569}, {132, 0x6F7A}, {133, 0x1D07}, {134, 0x1D05}, {135, 0x2988}, {136, 0x5295},
    {137, 0x66CF}, {138, 0x1CE7}, {139, 0x3569}, {140, 0x3569}, {141, 0x3DCD}, {142, 0x5ED5}, {143, 0x7C00},
    {252, 0x7C1F}, {253, 0x7E1F}, {254, 0x7FE0}, {255, 0x5484},
};

// Defaults first, then named entries overwrite them; the other order would leave every class
// Unused or Undefined. E.g. 12 stays Unused in kUnused, 200 Undefined in kUndefined, and 255
// becomes Invalid in kOthers.
std::array<Landclass, 256> makeTable() {
    // Landclass holds a std::string, so the table is built at run time rather than as a constexpr.
    std::array<Landclass, 256> table;
    for (int c = 0; c < 256; ++c)
        table[c] = c < 143 ? Landclass{"Unused", kUnused} : Landclass{"Undefined", kUndefined};
    // A number listed twice would take the later entry's name and group.
    for (const Named& named : kNamed)
        table[named.number] = Landclass{named.name, named.group};
    return table;
}

// Same pattern for colours; the colour default changes at 144, one above the name default at 143,
// and 143 has its own entry in kColoured.
std::array<Pixel555, 256> makeColours() {
    // Value-initialised, then every entry is overwritten by the loop below before any override.
    std::array<Pixel555, 256> colours{};
    for (int c = 0; c < 256; ++c)
        colours[c] = c < 144 ? rgb555(31, 0, 0) : rgb555(31, 31, 0);
    // Some numbers, such as 12 and 95 to 99, have a colour here but no name in kNamed, so they
    // read as Unused yet draw in their own colour.
    for (const Coloured& coloured : kColoured)
        colours[coloured.number] = coloured.colour;
    return colours;
}

} // namespace

// Built once, on the first call, by a function-local static whose initialization C++ runs only
// once even with concurrent callers.
const std::array<Landclass, 256>& landclassTable() {
    static const std::array<Landclass, 256> table = makeTable();
    return table;
}

const char* landclassGroupName(int group) {
    // Names follow the enum's order, so kWatery (0) maps to Watery and kUndefined (8) to
    // Undefined.
    static constexpr const char* kNames[kLandclassGroupCount] = {
        "Watery", "Grassy", "Forest", "Bare", "Fields", "Cities", "Others", "Unused", "Undefined"};
    // Out-of-range groups, negative or 9 and above, give an empty string rather than null.
    return group >= 0 && group < kLandclassGroupCount ? kNames[group] : "";
}

// A uint8_t index is always within the 256 entries, so no bounds check is needed.
Pixel555 landclassColour(std::uint8_t value) {
    static const std::array<Pixel555, 256> colours = makeColours();
    // E.g. class 143 gets the colour listed for it, and 200 gets the yellow default.
    return colours[value];
}

} // namespace tarnbrook
