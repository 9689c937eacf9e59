#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"
#include "generator/terrain/terrain_job.h"

#include <optional>
#include <string>

namespace varnock {

// The terrain steps' values from the TERRAIN panel, each box read as a number (0 when it holds
// none).
TerrainJob terrainJob(const ProjectSettings& settings);
GeoBounds meshBounds(const TerrainPanel& terrain);
GeoBounds landclassBounds(const TerrainPanel& terrain);
LandclassBrush landclassBrush(const TerrainPanel& terrain);

// COPY TO LC and COPY TO TM: the four terrain-mesh bounds into the landclass bounds, or back.
void copyMeshToLandclass(TerrainPanel& terrain);
void copyLandclassToMesh(TerrainPanel& terrain);
// COPY TO MAIN: the landclass bounds into the Main panel's CENTRE POSITION and SIZE (DEGREES).
void copyLandclassToMain(const TerrainPanel& terrain, MainPanel& main);
// Tools SET MAIN: the Tools panel's centre and size boxes into the Main panel.
void copyToolsToMain(const ToolsPanel& tools, MainPanel& main);

// The elevation-bitmap panel's FROM MAIN: the Main panel's centre and size into the four bounds.
void elevationFromMain(const MainPanel& main, ElevationBitmapPanel& elevation);
// FROM TERRAIN: the bounds of the terrain mesh (top latitude, left longitude, one cell of the
// whole size: what the terrain INF describes) and SCALE as the Terrain panel's SCALE x 255.
void elevationFromTerrain(const TerrainPanel& terrain, ElevationBitmapPanel& elevation);

// READ TS TEXT: {working folder}\bitmaps\{project}.txt, or the file given, into the Main panel's
// position boxes. Answers false when the file was not found.
bool readTsTextCommand(ProjectSettings& settings, Reporter& reporter, const std::optional<std::string>& file = {});

} // namespace varnock
