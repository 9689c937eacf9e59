#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace airport {

// One object the .apt file asks for.
struct SceneItem {
    enum class Kind { LibraryObject, Building };
    Kind kind = Kind::LibraryObject;
    int number = 0;         // POLY3D k or BATIMENT k
    int line = 0;           // where its block begins
    double posX = 0;        // east of the reference point, in the file's units
    double posY = 0;        // north
    std::string type;       // a library object's "@path\name"
    double orientation = 0; // degrees
    double length = 0;      // a building's LONGUEUR, LARGEUR and HAUTEUR
    double width = 0;
    double height = 0;
};

struct Scene {
    double referenceLatitude = 0;
    double referenceLongitude = 0;
    std::vector<SceneItem> items;
};

struct CheckResult {
    std::optional<Scene> scene; // when the file is sound
    int line = 0;               // else the line of the first error
    std::string message;
};

// Checks an .apt file as the generator writes it: the sections GENERAL, REFERENCE and SCENE in
// that order, then the object blocks "POLY3D k" and "BATIMENT k", each kind numbered 1, 2, 3 ...;
// every line of a section a key it knows ("-KEY = value"), each value of the form its key takes
// (numbers where numbers belong), and every key a section needs present. Stops at the first error.
CheckResult checkApt(std::string_view text);

// The latitude and longitude of an item: the reference point moved by POSY / 60 / 926.11 degrees
// north and POSX / 60 / 927 / cos(reference latitude) degrees east.
double itemLatitude(const Scene& scene, const SceneItem& item);
double itemLongitude(const Scene& scene, const SceneItem& item);

// What the program would build, a line per object and a summary.
std::string describeScene(const Scene& scene);

} // namespace airport
