/*
 * Reads and writes the main window's persistent settings in the group "Config". A table pairs each
 * stored key with a boolean member of DrawOptions, so reading and writing walk the same list and
 * store each switch as 0 or 1; the remaining integers are handled one by one. Reading starts from
 * a default ViewerConfig, so a key that is missing or not a number keeps its default.
 */
#include "viewer/shell/viewer_config.h"

#include <QSettings>

namespace tarnbrook {

namespace {

// The switches stored as 0 or 1, with the stored name of each.
struct Switch {
    const char* key;
    // A pointer to member, so one loop can read or set the same switch on any DrawOptions.
    bool DrawOptions::*field;
};
constexpr Switch kSwitches[] = {
    {"DrawLWM", &DrawOptions::drawLwm},
    {"Points", &DrawOptions::points},
    {"DrawVTP", &DrawOptions::drawVtp},
    {"DrawNAV", &DrawOptions::drawNav},
    {"DrawAlways", &DrawOptions::drawAlways},
    {"Autoload", &DrawOptions::autoload},
    {"Minutes", &DrawOptions::minutes},
    {"DrawOutlines", &DrawOptions::outlines},
    {"DrawGridlines", &DrawOptions::gridlines},
    {"LOD13Gridlines", &DrawOptions::lod13Gridlines},
    {"TMF_Lightsource", &DrawOptions::lightSource},
    {"TMF_Blend", &DrawOptions::blend},
    {"Adjust_MS", &DrawOptions::adjustMs},
    {"Trails", &DrawOptions::trails},
};

int readInt(QSettings& settings, const char* key, int fallback) {
    bool ok = false;
    const int value = settings.value(key, fallback).toInt(&ok);
    // A stored value that does not convert to an int, such as text, yields the fallback instead of
    // 0.
    return ok ? value : fallback;
}

} // namespace

ViewerConfig readViewerConfig(QSettings& settings, bool terrainAvailable) {
    ViewerConfig config;
    DrawOptions& o = config.options;
    settings.beginGroup("Config");
    for (const Switch& s : kSwitches)
        o.*s.field = readInt(settings, s.key, o.*s.field ? 1 : 0) != 0;
    o.terrainType = readInt(settings, "TMF_Type", o.terrainType);
    if (o.terrainType < DrawOptions::kGrey || o.terrainType > DrawOptions::kLandclass)
        o.terrainType = DrawOptions::kColour;
    o.infoType = readInt(settings, "InfoType", o.infoType);
    config.warnings = readInt(settings, "Warnings", 0);
    if (terrainAvailable) {
        o.drawTerrain = readInt(settings, "DrawTMF", 0) != 0;
        config.palette = readInt(settings, "Palette", 0);
    }
    settings.endGroup();
    return config;
}

void writeViewerConfig(QSettings& settings, const ViewerConfig& config) {
    const DrawOptions& o = config.options;
    settings.beginGroup("Config");
    for (const Switch& s : kSwitches)
        settings.setValue(s.key, o.*s.field ? 1 : 0);
    settings.setValue("DrawTMF", o.drawTerrain ? 1 : 0);
    settings.setValue("TMF_Type", o.terrainType);
    settings.setValue("InfoType", o.infoType);
    settings.setValue("Palette", config.palette);
    settings.setValue("Warnings", config.warnings);
    settings.endGroup();
    settings.sync();
}

} // namespace tarnbrook
