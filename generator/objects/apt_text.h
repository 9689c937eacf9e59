#pragma once

#include <array>
#include <string>
#include <string_view>

namespace varnock {

// The texts of the object scenery file (.apt) that "Airport for Windows" compiles. Lines end with
// CR LF; numbers are in the general number format, so a number that is not negative follows its
// key with a blank of its own.

// The file header: the GENERAL, REFERENCE and SCENE sections. The reference point is written in
// degrees, minutes and seconds; the scenery folder as typed.
std::string aptHeader(double referenceLatitude, double referenceLongitude, std::string_view sceneryBglPath);

// A hemisphere letter and |v| as degrees, minutes and seconds: "N 51 d 30 m 0 s". The seconds
// keep their fraction.
std::string degreesMinutesSeconds(double v, char positive, char negative);

// One object as the static placement computed it.
struct PlacedObject {
    double posX = 0;  // feet east of the reference point, as the file counts them
    double posY = 0;  // north
    std::string type; // "@" object path "\" name, for a library object
    std::array<double, 3> sizes{};
    double orientation = 0;
    std::array<double, 6> parameters{};
};

// Block k of the library objects of one file ("POLY3D" k ...), and of the buildings.
std::string libraryObjectBlock(int k, const PlacedObject& object, std::string_view visRange);
std::string buildingBlock(int k, const PlacedObject& object);

} // namespace varnock
