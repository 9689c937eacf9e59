/*
 * Turns map requests into simulator link calls and runs aircraft following. While following, a
 * QTimer calls followStep every kFollowPeriodMs. Each step looks for links, reads the aircraft
 * fix, and passes it with the marker and memory to followAircraft, which says how much of the map
 * to repaint. A failed read ends following, reports it and starts a new trail. Point commands
 * convert widget pixels through the document, and take bearings from the marker's pixel position.
 */
#include "viewer/shell/simulator_commands.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/map_widget.h"
#include "viewer/shell/prompts.h"
#include "viewer/simlink/sim_values.h"
#include "viewer/view/draw_options.h"

namespace tarnbrook {

SimulatorCommands::SimulatorCommands(CTarnbrookDoc& doc, const DrawOptions& options, Prompts& prompts,
                                     MapWidget& map, AreaLoader loadArea, LinkTiming timing, QObject* parent)
    : QObject(parent), doc_(doc), options_(options), prompts_(prompts), map_(map),
      loadArea_(std::move(loadArea)), link_(timing) {
    // The timer is only started and stopped by setFollowing and shutdown.
    timer_.setInterval(kFollowPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &SimulatorCommands::followStep);
}

DetectedLinks SimulatorCommands::detected() const {
    return {link_.fsuipcLinked(), link_.fsConnectLinked(), link_.fdsConnectionLinked()};
}

void SimulatorCommands::setFollowing(bool on) {
    // Setting the current state again emits nothing and runs no extra step.
    if (on == following_)
        return;
    following_ = on;
    marker_.setFollowing(on);
    emit followingChanged(on);
    if (on) {
        timer_.start();
        // Runs one step at once, so the first position does not wait a whole period.
        followStep();
    } else {
        timer_.stop();
        map_.update();
    }
}

void SimulatorCommands::followStep() {
    // A step that begins while another is still running returns at once, so steps never overlap.
    if (stepping_)
        return;
    stepping_ = true;
    link_.findLinks();
    if (const auto fix = link_.readAircraft()) {
        // Before the view knows its client size, a zero width and height are passed.
        const auto size = map_.view().clientSize().value_or(ClientSize{});
        const FollowInputs inputs{following_, options_.autoload, options_.trails, size.width, size.height};
        switch (followAircraft(doc_, marker_, memory_, *fix, inputs, loadArea_)) {
        case FollowRepaint::None:
            break;
        case FollowRepaint::MarkerOnly:
            map_.view().setMarkerOnly();
            map_.update();
            break;
        case FollowRepaint::Full:
            map_.update();
            break;
        }
    } else {
        // Following is switched off before the message, so the timer no longer fires while the box
        // is open.
        setFollowing(false);
        prompts_.showError(kFollowFailed);
        doc_.StartTrail(); // an empty trail, written from its start when following resumes
    }
    stepping_ = false;
}

void SimulatorCommands::flyTo(QPoint at) {
    // Pixel y gives latitude and pixel x gives longitude.
    link_.flyTo(doc_.PixelToLatitude(at.y()), doc_.PixelToLongitude(at.x()));
}

void SimulatorCommands::setHeadingTowards(QPoint at) {
    // Before the first position there is no aircraft on the map to steer from.
    const auto from = marker_.position(doc_);
    if (!from)
        return;
    // No heading is sent when bearingBetween gives no bearing.
    if (const auto bearing = bearingBetween(from->x, from->y, at.x(), at.y()))
        link_.setAutopilotHeading(*bearing);
}

void SimulatorCommands::setNav(QPoint at) {
    const auto navaid = map_.view().navaidAt(at);
    // Nothing happens without a navaid under the point or without a linked simulator.
    if (!navaid || !link_.anyLinked())
        return;
    const auto from = marker_.position(doc_);
    const auto bearing =
        from ? bearingBetween(from->x, from->y, navaid->centre.x(), navaid->centre.y()) : std::nullopt;
    // An NDB tunes the ADF and steers the autopilot heading; any other navaid sets the NAV1 course
    // and frequency. The radio is tuned even when there is no marker position to take a bearing
    // from.
    if (navaid->kind == kNdb) {
        if (bearing)
            link_.setAutopilotHeading(*bearing);
        link_.tuneAdf(navaid->frequency);
    } else {
        if (bearing)
            link_.setNav1Course(*bearing);
        link_.tuneNav1(navaid->frequency);
    }
}

std::pair<QString, bool> SimulatorCommands::navCommandAt(QPoint at) const {
    const auto navaid = map_.view().navaidAt(at);
    // With no navaid under the point, the menu item shows the generic label and is disabled.
    if (!navaid)
        return {"Set NAV", false};
    return {navaid->kind == kNdb ? "Set ADF" : "Set NAV1", link_.anyLinked()};
}

void SimulatorCommands::shutdown() {
    // The timer stops before the link closes, so no step runs against a closed link.
    timer_.stop();
    link_.close();
}

} // namespace tarnbrook
