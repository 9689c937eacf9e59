#pragma once

#include "generator/model/text_out.h"

#include <string>
#include <vector>

namespace varnock {

// A point in VTP units: 8160 to a LOD8 cell side, starting at 4081.5 on its west and north edge.
struct VtpPoint {
    int x = 0;
    int y = 0;
    bool operator==(const VtpPoint&) const = default;
};

// What a line or area is drawn with, from its line type.
struct VtpStyle {
    int layer = 0;
    int textureIndex = 0; // place of the texture in the file's texture list
    int width = 0;
};

// Method 2 counts a polygon's items in five bits; 31 says an extra count follows.
inline constexpr int kMethod2Extended = 31;

// A wide line through points P0 ... Pn (n >= 2): a data area with one method-2 line. The line
// starts one unit wide at P0 and opens to its width one unit further (P0 + 1), so the simulator
// gets a tapered start; before Pn an approach point one unit short of it sets the direction in
// which the line closes to width 0.
void writeWideLine(TextOut& out, const std::vector<VtpPoint>& points, const VtpStyle& style);
void appendWideLine(std::string& out, const std::vector<VtpPoint>& points, const VtpStyle& style);

// The approach point before Pn: one unit back towards Pn-1 on each axis where they differ.
VtpPoint approachPoint(VtpPoint previous, VtpPoint last);

// A filled area through points P0 ... Pn (n >= 2): a method-2 fan of every point, the last one left
// out only when it repeats the first. Traced rings never keep their closing point, so dropping the
// last point unconditionally would cut a real vertex off every area.
void writeArea(TextOut& out, const std::vector<VtpPoint>& points, const VtpStyle& style);
void appendArea(std::string& out, const std::vector<VtpPoint>& points, const VtpStyle& style);

} // namespace varnock
