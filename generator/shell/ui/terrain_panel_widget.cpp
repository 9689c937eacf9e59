/*
 * Builds the scrolled TERRAIN panel: headings, text and check boxes bound to TerrainPanel fields,
 * and action buttons, in on-screen order. Fields with settings-table entries go through
 * SettingsPanelBuilder. The landclass boxes have no stored line, so they go through the
 * PanelBuilder interface with their own object name and caption. Each action button emits
 * actionRequested with its TerrainAction. RUN FS instead emits runFsRequested with a position
 * taken from the two boxes above it.
 */
#include "generator/shell/ui/terrain_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/writer_operations.h"

namespace varnock {

TerrainPanelWidget::TerrainPanelWidget(TerrainPanel& t, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Terrain", parent) {
    SettingsPanelBuilder b(content(), bindings, terrainSettings(), t);
    // `unstored` is the same builder seen through its base interface. Its text and check calls
    // take an explicit name and caption instead of looking the field up in the settings table.
    PanelBuilder& unstored = b; // the boxes the settings file has no line for
    // Each button gets its own closure holding its action by value, so one factory serves every
    // button.
    auto action = [this](TerrainAction a) { return [this, a] { emit actionRequested(a); }; };
    b.heading("TERRAIN");
    b.text(t.projectName);
    b.text(t.workingFolder);
    b.text(t.sceneryBglPath);
    b.text(t.boxes[TerrainPanel::kOutputFile]);
    b.text(t.sceneryPath);
    b.check(t.copyToFs);
    b.heading("TERRAIN MESH");
    // The four mesh boxes appear in this order: latitude, longitude, size X, size Y.
    for (std::size_t k : {TerrainPanel::kMeshLatitude, TerrainPanel::kMeshLongitude, TerrainPanel::kMeshSizeX,
                          TerrainPanel::kMeshSizeY})
        b.text(t.boxes[k]);
    b.text(t.lod);
    b.text(t.boxes[TerrainPanel::kScale]);
    b.check(t.tmOnly);
    b.check(t.lcOnly);
    b.button("GENERATE", "GENERATE TERRAIN", "Write the raw elevation file and its INF from terrain.bmp",
             action(TerrainAction::GenerateTerrain));
    b.button("FROMDEM", "FROM DEM...", "Make terrain.bmp from an elevation model (GeoTIFF, SRTM .hgt, ...)",
             action(TerrainAction::ElevationFromModel));
    b.button("RESAMPLE", "RESAMPLE", "Run resample.exe on the terrain INF", action(TerrainAction::Resample));
    b.button("PLOTTERRAIN", "PLOT TERRAIN", "Draw the elevation grid", action(TerrainAction::PlotTerrain));
    b.button("COPYTOLC", "COPY TO LC", "Copy the terrain mesh bounds to the landclass", action(TerrainAction::CopyToLc));

    b.heading("LANDCLASS");
    // Object names LCText1 to LCText6 and LCCheck1 are given here, since no settings-table entry
    // supplies them.
    unstored.text({"LCText1", "CENTRE POSITION  N"}, t.landclassLatitude);
    unstored.text({"LCText2", "CENTRE POSITION  E"}, t.landclassLongitude);
    unstored.text({"LCText3", "SIZE (DEGREES)  X"}, t.landclassSizeX);
    unstored.text({"LCText4", "SIZE (DEGREES)  Y"}, t.landclassSizeY);
    b.button("COPYTOTM", "COPY TO TM", "Copy the landclass bounds to the terrain mesh", action(TerrainAction::CopyToTm));
    b.button("COPYTOMAIN", "COPY TO MAIN", "Copy the landclass bounds to the Main panel",
             action(TerrainAction::CopyToMain));
    unstored.check({"LCCheck1", "DRAW LC"}, t.drawLc);
    unstored.text({"LCText5", "TYPE"}, t.lcType);
    unstored.text({"LCText6", "SIZE"}, t.lcSize);
    b.button("LCNEW", "NEW", "Create a blank landclass bitmap", action(TerrainAction::NewLandclass));
    b.button("LCLOAD", "LOAD", "Load the landclass bitmap", action(TerrainAction::LoadLandclass));
    b.button("LCSAVE", "SAVE", "Save the landclass bitmap", action(TerrainAction::SaveLandclass));
    b.button("TEXTURES", "TEXTURES", "Write the landclass raw file and INF, and resample them",
             action(TerrainAction::Textures));
    b.button("TMFMERGE", "TMF MERGE", "Merge the terrain and landclass TMF files", action(TerrainAction::TmfMerge));
    b.button("COMPILE", "COMPILE", "Compile the merged TMF file into the scenery BGL", action(TerrainAction::Compile));
    b.button("MAKELCBMPS", "MAKE LC BMP's", "Copy the simulator's landclass textures for the preview",
             action(TerrainAction::MakeLcBitmaps));
    b.button("MAKESCENERY", "MAKE SCENERY", "Terrain, resample, textures, merge and compile in one go",
             action(TerrainAction::MakeScenery));

    // The two RUN FS boxes sit directly above the button that reads them.
    b.text(t.boxes[TerrainPanel::kRunFsLatitude]);
    b.text(t.boxes[TerrainPanel::kRunFsLongitude]);
    // The closure keeps a reference to `t` and reads it at click time. It therefore uses the
    // boxes' current values, and `t` must outlive this panel.
    b.button("RUNFS", "RUN FS", "Start Flight Simulator flight at the latitude and longitude above",
             [this, &t] {
                 // The latitude and longitude pair comes from terrainRunFsPosition, which reads
                 // the panel fields.
                 const auto [latitude, longitude] = terrainRunFsPosition(t);
                 emit runFsRequested(latitude, longitude);
             });
}

} // namespace varnock
