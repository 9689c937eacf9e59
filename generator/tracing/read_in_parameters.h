#pragma once

#include "generator/model/bitmap_frame.h"
#include "generator/model/elevation_bitmap.h"
#include "generator/tracing/start_scan.h"
#include "generator/tracing/trace_context.h"

#include <filesystem>
#include <string>

namespace varnock {

// Everything read-in takes from the panels, read once at its start.
struct ReadInParameters {
    TraceSettings trace;  // reductions, search radii, ISLANDS, BMP ELEV, LWM ONLY
    ReadInBox box;        // as typed; fitted to the bitmap during read-in
    int memory = 100000;  // store capacity (Tools panel)
    BitmapFrame frame;    // centre and size; width and height come from the bitmap
    ElevationFrame elevationFrame;
    ElevationFiles elevationFiles;
    bool autoFixPixels = false;
    bool autoFill = false;
    bool autoCull = true;       // the 317-point reduction of the LOD13 analysis
    bool objectCulling = false; // the Objects panel's CULL box
    std::string noVtpColour = "red"; // the Editor's NO VTP colour box: "red", "green" or "blue"
    std::filesystem::path bitmap;    // the project bitmap, already a path of this machine
    bool keepPixelGrid = false;      // reuse the grid in memory instead of the file's pixels
    bool topLeftWater = false;       // the Editor's PIXEL 0, 0 box reads "water"
};

} // namespace varnock
