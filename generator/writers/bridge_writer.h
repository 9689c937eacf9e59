#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/model/text_out.h"
#include "generator/writers/vtp_texture_list.h"

#include <string>

namespace varnock {

// A bridge is drawn as one wide point with three child points, and a child point moves by a
// signed 11-bit step; this is the longest step kept clear of that limit.
inline constexpr int kLongestBridgeStep = 1022;

// Where a bridge starts and how far its far end lies from there, in VTP units counted from 4080.
struct BridgeGeometry {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int dx = 0;
    int dy = 0;

    bool tooLong() const;
};

// The geometry of the bridge from the store's entry `firstPoint` to entry `lastPoint`.
BridgeGeometry bridgeGeometry(const MapPointStore& store, int firstPoint, int lastPoint);

// Writes the line whose first point is entry `firstPoint` and whose last point is entry
// `lastPoint` as a bridge with the current line type's bridge texture into `data`, or reports it
// as too long in the diagnostics list and writes nothing. Either way the current line type's
// bridge field is then 0: the bridge has been dealt with, and whatever the writer meets before it
// reads the next record is not a bridge.
void writeBridge(const MapPointStore& store, int firstPoint, int lastPoint, LineType& current,
                 VtpTextureList& textures, TextOut& data, Reporter& reporter);
void writeBridge(const MapPointStore& store, int firstPoint, int lastPoint, LineType& current,
                 VtpTextureList& textures, std::string& data, Reporter& reporter);

} // namespace varnock
