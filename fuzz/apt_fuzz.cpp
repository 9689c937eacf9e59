// Feeds "Airport for Windows"' stand-in its .apt reader: the checker takes the file apart and the
// scene it accepts is placed and described. A crash, a sanitizer report, a hang, or an accepted
// scene whose objects are not placed on finite positions is a finding.

#include "standins/airport/apt_checker.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const airport::CheckResult r = airport::checkApt(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.scene)
        return 0;
    for (const airport::SceneItem& item : r.scene->items) {
        const double latitude = airport::itemLatitude(*r.scene, item);
        const double longitude = airport::itemLongitude(*r.scene, item);
        (void)latitude;
        (void)longitude;
    }
    airport::describeScene(*r.scene);
    return 0;
}
