#pragma once

#include "generator/editor/bitmap_file.h"
#include "generator/editor/bitmap_repair.h"
#include "generator/editor/bridge_scan.h"
#include "generator/shell/project_settings.h"

#include <string>

namespace varnock {

// {working folder}\bitmaps\{box}.bmp, the file the editor's LOAD (INPUT BITMAP box) and SAVE
// (OUTPUT BITMAP box) work on, as the messages show it and as this machine opens it.
EditorFile editorBitmapFile(const MainPanel& main, const std::string& box);

// What REPAIR BITMAP reads from the Main panel: the READ-IN BOX and the LWM search radius.
RepairSettings repairSettings(const ProjectSettings& settings);
// The Editor panel's bridge type range boxes.
BridgeTypeRange bridgeRange(const EditorPanel& editor);

// The two WIDTH boxes of the Editor panel are not kept in the settings file: the batch OPs use
// the boxes' defaults, the corridor half-width and the edge thickness.
inline constexpr int kDefaultRoadHalfWidth = 30;
inline constexpr int kDefaultRoadEdgeThickness = 3;

} // namespace varnock
