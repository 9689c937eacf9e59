#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnbrook {

class CTarnbrookDoc;

// The six lines of a world file for a picture drawn with the document's pan and zoom: pixel width
// in degrees, 0, 0, minus the pixel height in degrees, then the longitude and latitude of the
// centre of the top-left pixel.
std::string worldFileText(const CTarnbrookDoc& doc);

// tarnbrook --render OUT.png [--size WxH] [--terrain MODE] [--palette NAME] PATH...
//
// Opens every path quietly, fits the loaded data to a WxH picture (1024x768 unless given), paints
// the map with the first-run drawing options and writes it as a PNG. Needs no display.
// --terrain draws the TMF elevation sections under the data: "colour" (blended through the
// palette), "grey", "landclass" or "light" (colour shaded by the light source); --palette names a
// built-in palette ("Default" unless given). The terrain library is looked for at tmfRenderPath,
// else beside the program, else by the system's library search.
// args are the command-line arguments after the program name; a leading "--render" is skipped.
// Beside OUT.png goes OUT.pgw, its world file.
// Returns 0 when the picture and its world file were written, 1 when nothing could be read or the PNG could not be
// written, 2 for a bad command line; the reason goes to err.
int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& tmfRenderPath = {});

} // namespace tarnbrook
