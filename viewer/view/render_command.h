#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnbrook {

// tarnbrook --render OUT.png [--size WxH] PATH...
//
// Opens every path quietly, fits the loaded data to a WxH picture (1024x768 unless given), paints
// the map with the first-run drawing options and writes it as a PNG. Needs no display.
// args are the command-line arguments after the program name; a leading "--render" is skipped.
// Returns 0 when the picture was written, 1 when nothing could be read or the PNG could not be
// written, 2 for a bad command line; the reason goes to err.
int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tarnbrook
