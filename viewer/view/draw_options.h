#pragma once

namespace tarnbrook {

// The controls panel's values that the map drawing reads at paint time. The shell owns one of
// these, fills it from the stored configuration and its controls, and the view reads it by
// reference, so a change shows at the next paint. Defaults are a first run's.
struct DrawOptions {
    enum TerrainType { kGrey = 0, kColour = 1, kLandclass = 2 };
    enum InfoType { kInfoNone = 0, kInfoPolyAltitude = 1, kInfoLandclass = 2 };

    bool drawLwm = true;        // "Draw LWMs", DrawLWM
    bool drawNav = true;        // "Draw NAV", DrawNAV
    bool drawVtp = true;        // "Draw VTPs", DrawVTP
    bool drawTerrain = false;   // "Draw Terrain", DrawTMF; kept off while TMFRender is missing
    int terrainType = kColour;  // TMF_Type: index of "Grey", "Colour", "Landclass"
    bool lightSource = true;    // "Lightsource", TMF_Lightsource
    bool blend = true;          // "Blend", TMF_Blend
    bool drawAlways = false;    // "Always Draw", DrawAlways
    bool points = false;        // "Points"
    bool outlines = true;       // "Outlines", DrawOutlines
    bool gridlines = true;      // "Gridlines", DrawGridlines
    bool lod13Gridlines = true; // "LOD13 Gridlines"; counts only while gridlines is on
    bool autoload = true;       // "Autoload on Follow"
    bool trails = false;        // "Trails when following"
    int infoType = kInfoNone;   // "Additional Info:" index of "None", "Poly Altitude", "Landclass"
    bool minutes = true;        // "Position in minutes"
    bool adjustMs = true;       // "Adjust MS Files", Adjust_MS

    // 0 when terrain drawing is off; else 1 << terrainType, plus 8 for the light source and 16
    // for blending.
    int terrainFlags() const {
        if (!drawTerrain)
            return 0;
        return (1 << terrainType) | (lightSource ? 8 : 0) | (blend ? 16 : 0);
    }
};

} // namespace tarnbrook
