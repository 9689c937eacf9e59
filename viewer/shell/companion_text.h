#pragma once

#include <optional>
#include <string>

namespace tarnbrook {

struct ExportCells;

// The text file that goes with an exported bitmap: only for names ending in ".BMP" (any case),
// named with the last four characters replaced by ".TXT".
std::optional<std::string> companionFileName(const std::string& bitmapName);

// Its contents, with CR LF line breaks: how the image was made and its geographic boundary in
// degrees and minutes and in decimal degrees.
std::string companionText(const std::string& bitmapName, const ExportCells& cells, int pixelsPerCell);

} // namespace tarnbrook
