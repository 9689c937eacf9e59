#pragma once

#include "viewer/shell/about_dialog.h"
#include "viewer/shell/follow_step.h"
#include "viewer/simlink/simulator_link.h"
#include "viewer/view/aircraft_marker.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

namespace tarnbrook {

class CTarnbrookDoc;
class MapWidget;
class Prompts;
struct DrawOptions;

inline constexpr int kFollowPeriodMs = 5000;
inline constexpr const char* kFollowFailed = "Can't get location from FS - disabling 'Follow'";

// The FS2004 commands of the main window over the simulator link: Follow with its timer and the
// follow step, Fly To and Place here, Set HDG, Set NAV, and the aircraft marker they keep on the
// map.
class SimulatorCommands : public QObject {
    Q_OBJECT

public:
    SimulatorCommands(CTarnbrookDoc& doc, const DrawOptions& options, Prompts& prompts, MapWidget& map,
                      AreaLoader loadArea, LinkTiming timing = {}, QObject* parent = nullptr);

    // Looks for the links, as the main window does when it is created; the about box shows what
    // was found.
    void findLinks() { link_.findLinks(); }
    DetectedLinks detected() const;

    AircraftMarker& marker() { return marker_; }
    bool following() const { return following_; }

    // Follow on: the timer runs and a first step is taken at once. Off: the timer stops and the
    // map is redrawn without the aircraft.
    void setFollowing(bool on);
    // One follow step (the timer, the Home key): where the aircraft is now, on the map. When no
    // link gives a position, following stops with a message.
    void followStep();

    // Moves the aircraft to a point of the view.
    void flyTo(QPoint at);
    // Points the autopilot from the aircraft towards a point of the view.
    void setHeadingTowards(QPoint at);
    // Tunes the radio to the navaid under a point of the view and steers towards it: the ADF and
    // autopilot heading for an NDB, NAV1 and its course for a VOR.
    void setNav(QPoint at);
    // The context menu's radio item for a point: "Set ADF" over an NDB, "Set NAV1" over a VOR,
    // else "Set NAV"; usable only over a navaid while a link exists.
    std::pair<QString, bool> navCommandAt(QPoint at) const;

    // The main window closes: the timer stops and the links are closed.
    void shutdown();

signals:
    void followingChanged(bool on);

private:
    CTarnbrookDoc& doc_;
    const DrawOptions& options_;
    Prompts& prompts_;
    MapWidget& map_;
    AreaLoader loadArea_;
    SimulatorLink link_;
    AircraftMarker marker_;
    FollowMemory memory_;
    QTimer timer_;
    bool following_ = false;
    bool stepping_ = false; // a message box or an area load inside a step lets the timer in again
};

} // namespace tarnbrook
