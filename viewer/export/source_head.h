#pragma once

#include "viewer/export/source_text.h"
#include "viewer/reader/terrain_section.h"

#include <string>
#include <string_view>

namespace tarnbrook {

// The whole degrees the BGLHeader line gives for a section's bounds. The south bound is taken one
// degree further south and the east bound rounded up, so the header still covers the data; each
// is cut toward zero.
struct HeaderBounds {
    int north = 0;
    int south = 0;
    int east = 0;
    int west = 0;
};

HeaderBounds headerBounds(const TerrainSection& section);

// The comment block that opens every exported file: when it was made, from which file, and the
// section's original bounds.
void writeSourceComment(SourceText& out, std::string_view createdAt, const TerrainSection& section);

// The local date and time as the C library's "%c" gives it; empty when that fails.
std::string localDateTime();

} // namespace tarnbrook
