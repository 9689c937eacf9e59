#pragma once

#include "generator/terrain/elevation_mesh.h"
#include "generator/terrain/terrain_job.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnock {

// textures.raw from a landclass file image: (height + 1) rows of (width + 1) class bytes, north
// row first. Output row height - r holds the width + 1 bytes that start at pixel row r (counted
// from the bottom, rows `width` bytes long); bytes beyond the pixels are 0.
std::string texturesRaw(std::span<const std::uint8_t> bitmap, int width, int height);

// The landclass INF's lines for a landclass bitmap of width x height cells.
std::vector<std::string> landclassInfLines(const TerrainJob& job, int width, int height);

// TEXTURES: textures.raw and textures.inf (unless TM ONLY) from textures.bmp, then
// {directory}\resample.exe on the INF. Answers false when the landclass file is missing, a file
// could not be written, or the resampler failed or wrote no textures.tmf.
bool makeTextures(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks);

// TMF MERGE: TerrainAndTextures.tmf as a copy of terrain.tmf (TM ONLY) or textures.tmf (LC ONLY),
// else written by {directory}\tmfmerge.exe from the two.
bool mergeTmf(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks);

// COMPILE: {directory}\tmf2bgl.exe makes {project}.bgl, then with COPY TO FS it is copied to
// {SCENERY BGL PATH}\{OUTPUT FILE}.bgl.
bool compileScenery(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks);

// MAKE SCENERY: generate terrain, resample, textures, TMF merge, compile and copy, each step run
// even when an earlier one failed, and the map redrawn once at the end. Answers false when any
// step failed; the status line then ends on the failure, never on "generated".
bool makeScenery(const TerrainJob& job, ElevationGrid& grid, ProcessRunner& runner, Reporter& reporter,
                 const TerrainHooks& hooks);

// MAKE LC BMP's: copies the simulator's textures {fsPath}\scenery\world\texture\NNNb2su1.bmp for
// NNN from 000 to 300 into the preview folder, then starts
// {workingFolder}\terrain\textures\generic1\imagetool.exe on it without waiting.
bool makeLandclassBitmaps(const std::string& fsPath, const std::string& workingFolder, ProcessRunner& runner,
                          Reporter& reporter);

} // namespace varnock
