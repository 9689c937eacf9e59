/*
 * Opens a simulator link with the given timing, reads one aircraft fix and closes the link before
 * printing. With no fix it prints the no-link text and returns 1; otherwise it prints the link
 * name, position and heading and returns 0.
 */
#include "viewer/shell/link_status.h"

#include "viewer/export/position_text.h"
#include "viewer/simlink/sim_values.h"
#include "viewer/simlink/simulator_link.h"

#include <cstdio>

namespace tarnbrook {

int runLinkStatus(std::ostream& out, bool minutes, LinkTiming timing) {
    SimulatorLink link(timing);
    link.findLinks();
    const auto fix = link.readAircraft();
    link.close();
    if (!fix) {
        out << kNoSimulatorLink << "\n";
        return 1;
    }
    char heading[32];
    std::snprintf(heading, sizeof heading, "%.1f", normalisedBearing(fix->heading));
    out << "Link: " << linkName(fix->link) << "\n"
        << "Latitude: " << latitudeText(fix->latitude, minutes) << "\n"
        << "Longitude: " << longitudeText(fix->longitude, minutes) << "\n"
        << "Heading: " << heading << "\n";
    return 0;
}

} // namespace tarnbrook
