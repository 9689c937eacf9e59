#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// The fields of one object definition: the runs of characters between blanks and commas.
using DefinitionFields = std::vector<std::string>;

// An object assignment cut into its definitions. Every lowercase "z" ends the definition
// it stands in, wherever it stands (the assigned list writes one straight after each entry), so
// a comment holding a "z" is cut there. Text after the last "z" ends no definition and is
// not placed; definitions without a field are left out.
std::vector<DefinitionFields> splitAssignment(std::string_view assignment);

// A field read as a number the way the panel boxes are: the decimal number it begins with, 0
// when it begins with none or lies beyond kLargestFieldValue either way. No sensible field comes
// near that limit, and below it every position, distance and step the object pass computes from
// the fields stays a number: nothing written is ever infinite.
inline constexpr double kLargestFieldValue = 1e100;
double fieldValue(std::string_view field);

// Whether the definition makes moving objects: its name begins with "dyn_".
bool isDynamicName(std::string_view name);

struct ValueRange {
    double minimum = 0;
    double maximum = 0;

    // minimum + r x (maximum - minimum), r uniform in [0, 1).
    double at(double r) const { return minimum + r * (maximum - minimum); }
};

// A library object or a simple building placed beside a line.
struct StaticDefinition {
    std::string name;   // a library file relative to the object path, or "building"
    double density = 0; // objects per unit of line
    double group = 0;
    ValueRange offset;
    std::string side; // "left", "right" or "both"
    ValueRange size;
    std::array<ValueRange, 6> parameters;
    std::string comment; // every field after the twentieth, joined by blanks

    bool isBuilding() const { return name == "building"; }
};

StaticDefinition staticDefinition(const DefinitionFields& fields);

// The diagnostics line of a placement: "polygon " n ": ", the name and the numeric fields
// separated by two blanks, then the comment.
std::string placementLine(int polygon, const StaticDefinition& s);

// A moving object: the same fields read another way, and no offset maximum, so from the fifth
// field on everything sits one field earlier.
struct DynamicDefinition {
    std::string name;
    double count = 0; // number of objects
    double speed = 0;
    double offset = 0;
    std::string side;     // only "right" matters: it puts the path on the other side
    double direction = 0; // 1 forward along the run, anything else backward
    double spacing = 0;
    double altitude = 0;
};

DynamicDefinition dynamicDefinition(const DefinitionFields& fields);

} // namespace varnock
