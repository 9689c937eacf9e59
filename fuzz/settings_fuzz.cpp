// Feeds the generator's settings file (first byte even) and list file (odd) readers with the
// bytes that follow. A settings file that loads must save and load back to the same settings,
// and the cells of its bitmap frame must be computable; a list file that loads must save and
// load back to the same table. A crash, a sanitizer report or a broken round trip is a finding.

#include "generator/model/terrain_grid.h"
#include "generator/shell/list_file.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void settings(std::string_view bytes) {
    for (auto source : {varnock::SettingsSource::Default, varnock::SettingsSource::Project}) {
        const varnock::ProjectSettings start;
        const auto loaded = varnock::applySettingsLines(varnock::settingsFileLines(bytes), start, source);
        if (!loaded)
            continue;
        const std::string saved = varnock::settingsFileText(*loaded);
        const auto again = varnock::applySettingsLines(varnock::settingsFileLines(saved), *loaded, source);
        if (!again)
            finding("saved settings do not load");
        if (varnock::settingsFileText(*again) != saved)
            finding("saved settings load differently");
        const varnock::BitmapFrame frame = varnock::bitmapFrame(loaded->main);
        for (const auto& [x, y] : {std::pair{0, 0}, {frame.width - 1, frame.height - 1}}) {
            const varnock::LonLat at = frame.pixelPosition(x, y);
            varnock::cellsAt(at.longitude, at.latitude);
        }
    }
}

void listFile(std::string_view bytes) {
    const auto table = varnock::parseListFile(bytes);
    if (!table)
        return;
    const auto saved = varnock::listFileBytes(*table);
    if (!saved)
        finding("a loaded table cannot be saved");
    const auto again = varnock::parseListFile(*saved);
    if (!again || *again != *table)
        finding("a saved table loads differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2)
        listFile(bytes);
    else
        settings(bytes);
    return 0;
}
