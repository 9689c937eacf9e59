// Feeds the map-file importers: the first byte chooses the format (".mp", ".bln"/".ung", ".dat")
// and whether the shapes are drawn into a small bitmap or only measured (SET BOUNDS); the rest is
// the file's text. A crash, a sanitizer report (a pixel written outside the bitmap, a coordinate
// cast out of range) or a hang is a finding.

#include "generator/mapfiles/import_drawer.h"
#include "generator/mapfiles/shape_index.h"
#include "generator/mapfiles/shape_readers.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/reporter.h"

#include <array>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    varnock::ImportArea area;
    area.centreLatitude = 51.5;
    area.centreLongitude = -1;
    area.sizeX = (mode & 16) ? 0 : 0.4;
    area.sizeY = 0.3;
    area.width = 64;
    area.height = 48;
    varnock::PixelGrid grid(area.width, area.height);
    varnock::RecordingReporter reporter;
    const std::array<std::string, varnock::ShapeIndexes::kBoxes> boxes{"1", "2", "0x4B", "3", "4", "5",
                                                                       "1", "2", "0x4b", "3", "4", "5"};
    varnock::ShapeIndexes indexes(mode & 4, boxes);
    varnock::PixelGrid* target = (mode & 8) ? nullptr : &grid;
    switch (mode % 4) {
    case 0: {
        varnock::ImportDrawer drawer(area, target, varnock::JoinRule::Within005Degrees, false, reporter);
        varnock::readMpShapes(text, indexes, drawer);
        break;
    }
    case 1: {
        varnock::ImportDrawer drawer(area, target, varnock::JoinRule::Within500Pixels, false, reporter);
        varnock::readOutlineShapes(text, indexes, drawer);
        break;
    }
    case 2: {
        varnock::ImportDrawer drawer(area, target, varnock::JoinRule::Always, true, reporter);
        varnock::readOutlineShapes(text, indexes, drawer);
        break;
    }
    default: {
        varnock::ImportDrawer drawer(area, target, varnock::JoinRule::Always, false, reporter);
        varnock::readDatShapes(text, drawer);
        break;
    }
    }
    return 0;
}
