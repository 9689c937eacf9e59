#pragma once

#include "viewer/simlink/fs_connect.h"
#include "viewer/simlink/link_timing.h"
#include "viewer/simlink/section_client.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarnbrook {

enum class LinkKind { Fsuipc, FdsConnection, FsConnect };

// "FSUIPC", "FDSConnection" or "FSConnect".
const char* linkName(LinkKind kind);

// Where the simulator says the aircraft is, and which link said so. FSConnect gives no heading,
// which is then 0.
struct AircraftFix {
    double latitude = 0.0;
    double longitude = 0.0;
    double heading = 0.0; // degrees, as read
    LinkKind link = LinkKind::Fsuipc;
};

// The viewer's way to the simulator: FSUIPC, else FDSConnection, else FSConnect, whichever
// answers first. The two section links are opened lazily and stay open until a failed read of
// the aircraft closes them; FSConnect is looked up for every call.
class SimulatorLink {
public:
    explicit SimulatorLink(LinkTiming timing = {});

    // Opens FSUIPC unless linked; then, unless either section link is, FDSConnection; then,
    // unless FDSConnection is linked, looks for FSConnect's window.
    void findLinks();

    bool fsuipcLinked() const { return fsuipcLinked_; }
    bool fdsConnectionLinked() const { return fdsLinked_; }
    bool fsConnectLinked() const { return fsConnect_.linked(); }
    bool anyLinked() const { return fsuipcLinked_ || fdsLinked_ || fsConnect_.linked(); }

    // The aircraft's position and heading through the first link that gives them (the section
    // links only count with a latitude and a longitude other than 0). None when no link does;
    // the section links are then closed and forgotten, so the next search starts afresh.
    std::optional<AircraftFix> readAircraft();

    // Moves the aircraft: the links are searched first, then the position is written through the
    // first one that takes it.
    void flyTo(double latitude, double longitude);

    // The autopilot heading and the NAV1 course, through the first link that takes them.
    void setAutopilotHeading(double bearing);
    void setNav1Course(double bearing);

    // Tunes the ADF (kHz) or NAV1 (MHz) through FSUIPC if linked, else FDSConnection if linked;
    // FSConnect has no radios.
    void tuneAdf(double kHz);
    void tuneNav1(double mHz);

    // Closes both section links, as when the main window closes.
    void close();

private:
    struct Write {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint64_t value;
    };

    std::optional<AircraftFix> readThrough(SectionClient* client, LinkKind kind);
    bool writeThrough(SectionClient* client, const std::vector<Write>& writes);
    SectionClient* fsuipc() { return fsuipcLinked_ ? fsuipc_.get() : nullptr; }
    SectionClient* fds() { return fdsLinked_ ? fds_.get() : nullptr; }
    void forgetSectionLinks();

    LinkTiming timing_;
    std::unique_ptr<SectionClient> fsuipc_;
    std::unique_ptr<SectionClient> fds_;
    bool fsuipcLinked_ = false;
    bool fdsLinked_ = false;
    FsConnect fsConnect_;
};

} // namespace tarnbrook
