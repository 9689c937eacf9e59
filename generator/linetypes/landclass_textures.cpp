/*
 * Holds a fixed table from landclass number to texture number, 143 entries counted from 0, and
 * hands it out by reference.
 */
#include "generator/linetypes/landclass_textures.h"

namespace varnock {

namespace {

// Landclass 0 to 142, ten to a row; unlisted classes hold 0.
constexpr std::array<std::uint16_t, kLandclassEntries> kLandclassTextures = {
    0,   31,  52,  24,  26,  27,  28,  9,   2,   13,  // 0
    6,   3,   0,   16,  0,   0,   51,  14,  0,   25,  // 10
    24,  22,  24,  27,  27,  27,  27,  24,  60,  21,  // 20
    8,   8,   11,  19,  20,  4,   8,   5,   5,   0,   // 30
    9,   52,  52,  58,  17,  18,  51,  51,  11,  0,   // 40
    2,   3,   50,  13,  27,  25,  25,  25,  11,  50,  // 50
    27,  23,  24,  14,  3,   0,   0,   0,   0,   55,  // 60
    0,   0,   16,  0,   0,   0,   5,   0,   27,  0,   // 70
    0,   0,   0,   0,   0,   0,   0,   0,   0,   11,  // 80
    59,  11,  8,   5,   10,  0,   0,   0,   0,   0,   // 90
    0,   29,  30,  31,  32,  33,  34,  35,  36,  37,  // 100
    38,  39,  40,  41,  38,  39,  39,  45,  46,  47,  // 110
    48,  49,  1,   123, 124, 125, 126, 127, 128, 129, // 120
    56,  131, 132, 133, 134, 135, 136, 137, 138, 131, // 130
    131, 56,  1,                                      // 140
};

} // namespace

// Returns the one static table as a const reference, so every caller reads the same array; callers
// must index it with a landclass from 0 to 142, the array's whole range.
const std::array<std::uint16_t, kLandclassEntries>& landclassTextures() {
    return kLandclassTextures;
}

} // namespace varnock
