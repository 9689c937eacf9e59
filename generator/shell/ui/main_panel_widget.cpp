/*
 * Builds the Main panel with SettingsPanelBuilder, which binds each text box and check box to its
 * MainPanel field through Bindings and takes captions from mainPanelSettings. Beyond those
 * bindings the panel changes no state: every button emits a signal, and the window does the
 * browsing, reading, map and settings work. The two quick-draw boxes are the only controls that
 * react at once, and the fs2002 option keeps its binding but is never shown.
 */
#include "generator/shell/ui/main_panel_widget.h"

#include "generator/shell/ui/panel_builder.h"

#include <QCheckBox>
#include <QRadioButton>

namespace varnock {

MainPanelWidget::MainPanelWidget(MainPanel& m, Bindings& bindings, QWidget* parent)
    : ScrolledPanel("panel.Main", parent) {
    SettingsPanelBuilder b(content(), bindings, mainPanelSettings(), m);
    b.heading("Main");
    b.text(m.workingFolder);
    b.text(m.projectName);
    b.button("browse", "...", "Choose the project bitmap", [this] { emit browseRequested(); });
    b.text(m.outputFile);
    b.text(m.sceneryBglPath);
    b.text(m.flightSimulatorPath);
    b.text(m.imageWidth);
    b.text(m.imageHeight);
    b.text(m.centreLatitude);
    b.text(m.centreLongitude);
    b.text(m.sizeX);
    b.text(m.sizeY);
    b.text(m.readInLeft);
    b.text(m.readInRight);
    b.text(m.readInTop);
    b.text(m.readInBottom);
    b.text(m.searchRadiusLwm);
    b.text(m.searchRadiusVtp);
    b.check(m.reduceLwm);
    b.text(m.reduceLwmFactor);
    b.check(m.reduceVtp);
    b.text(m.reduceVtpFactor);
    b.check(m.islands);
    b.check(m.lwmOnly);
    b.check(m.autoFixPixels);
    b.check(m.autoFill);
    b.check(m.autoCull);
    b.check(m.bmpElev);
    b.button("SET", "SET", "Show the elevation bitmap panel", [this] { emit elevationPanelRequested(); });
    b.heading("QUICK DRAW");
    // SMALL and REDUCED change the map at once; a settings load redraws by itself.
    for (QCheckBox* box : {b.check(m.quickDrawSmall), b.check(m.quickDrawReduced)})
        connect(box, &QCheckBox::toggled, this, [this, &bindings] {
            if (!bindings.refreshing())
                emit quickDrawChanged();
        });
    // The simulator variant is kept in the settings file only; its frame is hidden.
    const auto [fs2002, cfs2] = b.option(m.fs2002);
    // Hidden rather than left out, so that the option keeps its binding and its value still
    // travels with the settings.
    fs2002->hide();
    cfs2->hide();
    b.heading("");
    b.button("READDATA", "READ DATA", "Read in the project bitmap", [this] { emit readDataRequested(); });
    b.heading("MAPS");
    b.button("MAPSAVE", "SAVE", "Save the map point store to the map files",
             [this] { emit mapSaveRequested(); });
    // The same signal serves both LOAD and QUICK LOAD; the flag tells the window which one was
    // pressed.
    b.button("MAPLOAD", "LOAD", "Load the map files and process them as read-in does",
             [this] { emit mapLoadRequested(false); });
    b.button("MAPQUICKLOAD", "QUICK LOAD", "Load the map files as they were saved",
             [this] { emit mapLoadRequested(true); });
    b.heading("SETTINGS");
    b.button("LOAD", "LOAD", "Load the project's settings", [this] { emit loadRequested(); });
    b.button("SAVE", "SAVE", "Save the project's settings", [this] { emit saveRequested(); });
    b.button("INFO", "INFO", "", [this] { emit infoRequested(); });
}

} // namespace varnock
