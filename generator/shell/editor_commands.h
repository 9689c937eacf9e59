#pragma once

#include "generator/editor/bitmap_file.h"
#include "generator/shell/project_settings.h"

#include <string>

namespace varnock {

// {working folder}\bitmaps\{box}.bmp, the file the editor's LOAD (INPUT BITMAP box) and SAVE
// (OUTPUT BITMAP box) work on, as the messages show it and as this machine opens it.
EditorFile editorBitmapFile(const MainPanel& main, const std::string& box);

// The two WIDTH boxes of the Editor panel are not kept in the settings file: the batch OPs use
// the boxes' defaults, the corridor half-width and the edge thickness.
inline constexpr int kDefaultRoadHalfWidth = 30;
inline constexpr int kDefaultRoadEdgeThickness = 3;

} // namespace varnock
