#pragma once

#include "standins/resample/resample_job.h"
#include "standins/resample/source_grid.h"

#include <vector>

namespace tmf {

// Resamples the sources onto the data cells of the destination's LOD grid that the destination
// area (or the sources' own extent) touches. Each data cell has 257 x 257 samples at its edges
// and every 1/256 of its side in between. Elevations are interpolated bilinearly between the four
// source samples around a point and rounded to whole metres; classes take the nearest source
// sample. A later source wins over an earlier one wherever it has data: elevations inside its
// extent, classes inside it and not Transparent (254). Where no source has data an elevation is
// 0 m and a class 254. A cell is left out when it has no data but on its border samples, which
// it shares with its neighbours. Throws ToolError when the area spans
// more data cells than a section can hold.
Section resample(const ResampleJob& job, const std::vector<SourceGrid>& sources);

} // namespace tmf
