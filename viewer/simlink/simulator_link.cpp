/*
 * Reads the aircraft's position and heading from a flight simulator and writes position,
 * autopilot, course and radio settings back, through one of three links tried in a fixed order:
 * FSUIPC, then FDSConnection, then FSConnect. The two section links are SectionClient objects that
 * are created once, on first use, and then opened and closed as needed. Their linked flags decide
 * whether fsuipc() and fds() hand out the client or nullptr. readThrough and writeThrough treat
 * nullptr as a refusal, so each caller can chain the links with || or &&. A read that fails on
 * every link closes both section links, so the next findLinks searches again.
 */
#include "viewer/simlink/simulator_link.h"

#include "viewer/simlink/little_endian.h"
#include "viewer/simlink/sim_values.h"

#include <bit>

namespace tarnbrook {

// The switch covers every enumerator, so the empty string after it is reached only for a value
// outside the enum.
const char* linkName(LinkKind kind) {
    switch (kind) {
    case LinkKind::Fsuipc:
        return "FSUIPC";
    case LinkKind::FdsConnection:
        return "FDSConnection";
    case LinkKind::FsConnect:
        return "FSConnect";
    }
    return "";
}

// The timing is kept for the SectionClients that findLinks creates later, and is also handed to
// FsConnect here.
SimulatorLink::SimulatorLink(LinkTiming timing) : timing_(timing), fsConnect_(timing) {}

// A client already created is reused: after forgetSectionLinks it is only reopened, not rebuilt.
// FDSConnection is tried only while FSUIPC is unlinked. FSConnect is still searched when FSUIPC is
// linked, as long as FDSConnection is not.
void SimulatorLink::findLinks() {
    if (!fsuipcLinked_) {
        if (!fsuipc_)
            fsuipc_ = std::make_unique<SectionClient>(fsuipcNames(), timing_);
        fsuipcLinked_ = fsuipc_->open();
    }
    if (!fsuipcLinked_ && !fdsLinked_) {
        if (!fds_)
            fds_ = std::make_unique<SectionClient>(fdsConnectionNames(), timing_);
        fdsLinked_ = fds_->open();
    }
    if (!fdsLinked_)
        fsConnect_.find();
}

// Returns none for an unlinked client, for any failed read or process(), and for a latitude or
// longitude of exactly 0.
std::optional<AircraftFix> SimulatorLink::readThrough(SectionClient* client, LinkKind kind) {
    if (!client)
        return std::nullopt;
    // The buffers start zeroed, so a read that fails part-way decodes to 0 and not to leftover
    // bytes.
    std::uint8_t latitude[8] = {};
    std::uint8_t longitude[8] = {};
    std::uint8_t heading[4] = {};
    // The && chain stops at the first refusal, and process() runs only after all three reads were
    // accepted.
    const bool read = client->read(sim::kLatitude, 8, latitude) &&
                      client->read(sim::kLongitude, 8, longitude) &&
                      client->read(sim::kHeading, 4, heading) && client->process();
    const auto lat = static_cast<std::int64_t>(loadLittle(latitude, 8));
    const auto lon = static_cast<std::int64_t>(loadLittle(longitude, 8));
    if (!read || lat == 0 || lon == 0)
        return std::nullopt;
    return AircraftFix{latitudeFromSim(lat), longitudeFromSim(lon),
                       headingFromSim(static_cast<std::uint32_t>(loadLittle(heading, 4))), kind};
}

// When FSUIPC is linked but its read fails, FDSConnection is tried next; it is usually unlinked in
// that case, because findLinks does not open it beside FSUIPC.
std::optional<AircraftFix> SimulatorLink::readAircraft() {
    if (auto fix = readThrough(fsuipc(), LinkKind::Fsuipc))
        return fix;
    if (auto fix = readThrough(fds(), LinkKind::FdsConnection))
        return fix;
    const auto latitude = fsConnect_.readVariable(sim::kLatitudeVariable);
    // Longitude is asked for only once latitude came back. The raw 64-bit values are reinterpreted
    // as doubles; FSConnect supplies no heading, so the fix carries 0.0.
    const auto longitude = latitude ? fsConnect_.readVariable(sim::kLongitudeVariable) : std::nullopt;
    if (latitude && longitude)
        return AircraftFix{fsConnectLatitude(std::bit_cast<double>(*latitude)),
                           fsConnectLongitude(std::bit_cast<double>(*longitude)), 0.0, LinkKind::FsConnect};
    // Reached only when all three links failed. FSConnect is left as it is, since it is searched
    // on each call anyway.
    forgetSectionLinks();
    return std::nullopt;
}

// Each value is stored little-endian into its size in bytes (8 at most, the buffer's size). The
// first refused write returns false at once, and process() is then not called.
bool SimulatorLink::writeThrough(SectionClient* client, const std::vector<Write>& writes) {
    if (!client)
        return false;
    for (const Write& w : writes) {
        std::uint8_t bytes[8];
        storeLittle(bytes, w.size, w.value);
        if (!client->write(w.offset, w.size, bytes))
            return false;
    }
    return client->process();
}

void SimulatorLink::flyTo(double latitude, double longitude) {
    // The search runs first, so a simulator started since the last call can still receive the
    // move.
    findLinks();
    const auto lat = static_cast<std::uint64_t>(latitudeToSim(latitude));
    const auto lon = static_cast<std::uint64_t>(longitudeToSim(longitude));
    const std::vector<Write> position{{sim::kLatitude, 8, lat}, {sim::kLongitude, 8, lon}};
    // FDSConnection is tried only if FSUIPC is unlinked or refused the writes.
    if (writeThrough(fsuipc(), position) || writeThrough(fds(), position))
        return;
    // The same simulator-unit values written to the section links go to the FSConnect variables.
    if (fsConnect_.linked() || fsConnect_.find()) {
        fsConnect_.write(sim::kLatitudeVariable, lat);
        fsConnect_.write(sim::kLongitudeVariable, lon);
    }
}

void SimulatorLink::setAutopilotHeading(double bearing) {
    const std::uint16_t value = autopilotHeadingToSim(bearing);
    const std::vector<Write> heading{{sim::kAutopilotHeading, 2, value}};
    // FSConnect gets the same 16-bit value through its own command, but only when both section
    // links refused it.
    if (!writeThrough(fsuipc(), heading) && !writeThrough(fds(), heading))
        fsConnect_.write(sim::kAutopilotHeadingCommand, value);
}

void SimulatorLink::setNav1Course(double bearing) {
    const std::uint16_t value = courseToSim(bearing);
    const std::vector<Write> course{{sim::kNav1Course, 2, value}};
    if (!writeThrough(fsuipc(), course) && !writeThrough(fds(), course))
        fsConnect_.write(sim::kNav1CourseCommand, value);
}

void SimulatorLink::tuneAdf(double kHz) {
    const AdfTuning tuning = adfTuning(kHz);
    // With neither section link linked, fds() is nullptr and nothing is written. The three writes
    // go through one process() call, with the tuned byte last.
    writeThrough(fsuipcLinked_ ? fsuipc() : fds(), {{sim::kAdf, 2, tuning.frequency},
                                                    {sim::kAdfExtension, 2, tuning.extension},
                                                    {sim::kAdfTuned, 1, 2}});
}

void SimulatorLink::tuneNav1(double mHz) {
    // Uses the same fallback as tuneAdf: FSUIPC if linked, else FDSConnection, else nothing.
    writeThrough(fsuipcLinked_ ? fsuipc() : fds(),
                 {{sim::kNav1, 2, nav1Tuning(mHz)}, {sim::kNav1Flags, 2, 0x0100}, {sim::kNav1Tuned, 1, 2}});
}

// The clients are closed but kept, and the flags are cleared, so fsuipc() and fds() return nullptr
// until findLinks reopens them.
void SimulatorLink::forgetSectionLinks() {
    if (fsuipc_)
        fsuipc_->close();
    if (fds_)
        fds_->close();
    fsuipcLinked_ = false;
    fdsLinked_ = false;
}

// Only the section links are closed; FSConnect is left untouched.
void SimulatorLink::close() {
    forgetSectionLinks();
}

} // namespace tarnbrook
