#pragma once

#include <cstdint>

namespace bglc {

// LWM cell id: run extension in bits 0-8, run flag in bit 9, class of the whole cell in bits
// 10-11, LOD8 column in bits 12-21, LOD8 row in bits 22-31. Throws SourceError when a part does
// not fit.
std::uint32_t packLwmCellId(double extension, double run, double cls, double x, double y);

// VTP cell id: a free 12-bit value in bits 0-11, LOD8 column in bits 12-21, row in bits 22-31.
std::uint32_t packVtpCellId(double value, double x, double y);

} // namespace bglc
