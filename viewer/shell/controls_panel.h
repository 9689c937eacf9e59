#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tarnbrook {

class CTarnbrookDoc;
struct DrawOptions;

// "Tarnbrook Controls": the modeless panel beside the map. Its switches write straight into the
// drawing options the view reads at paint time; the file list shows the document's rows with
// their check boxes. Every change asks the main window to redraw.
class ControlsPanel : public QDialog {
    Q_OBJECT

public:
    // Without the terrain library the terrain controls are disabled and unchecked.
    ControlsPanel(CTarnbrookDoc& doc, DrawOptions& options, bool terrainAvailable, QWidget* parent = nullptr);

    // Shows the options' current values (after the stored configuration was read).
    void showOptions();
    // Shows the document's file rows; call after every open and after Close All.
    void showFileRows();

signals:
    void redrawWanted();
    // The terrain tiles no longer match the options (type, light source, blend, a terrain row).
    void terrainCachesStale();
    void paletteWanted();
    void trailsToggled(bool on);
    void infoTypeChanged(int infoType);

private:
    QCheckBox* addSwitch(const char* name, const char* caption, bool DrawOptions::*field);
    void updateEnabling();
    void toggleRow(QListWidgetItem* item);
    void setAllRows(int how);
    bool isTerrainRow(int row) const;

    CTarnbrookDoc& doc_;
    DrawOptions& options_;
    const bool terrainAvailable_;
    bool showing_ = false; // programmatic updates send no change signals
    QCheckBox* drawTerrain_ = nullptr;
    QComboBox* terrainType_ = nullptr;
    QPushButton* palette_ = nullptr;
    QCheckBox* lightSource_ = nullptr;
    QCheckBox* blend_ = nullptr;
    QCheckBox* gridlines_ = nullptr;
    QCheckBox* lod13Gridlines_ = nullptr;
    QComboBox* infoType_ = nullptr;
    QListWidget* files_ = nullptr;
    std::vector<std::pair<QCheckBox*, bool DrawOptions::*>> switches_;
};

} // namespace tarnbrook
