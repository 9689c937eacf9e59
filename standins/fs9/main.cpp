// fs9.exe: the simulator stand-in. See README.md for the command line and the link protocol.

#include "standins/fs9/flight_file.h"
#include "standins/fs9/options.h"
#include "standins/fs9/runtime_folder.h"
#include "standins/fs9/simulator.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Written only by requestStop from a signal handler, which is why it is a volatile sig_atomic_t;
// the simulator's run loop reads it.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

void onStopSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the wait for messages returns at once and the loop sees the flag.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace fs9;
    // argv[0], the program name, is skipped.
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "fs9.exe: " << parsed.error << "\n" << kUsage << "\n";
        // Exit status 2 marks a wrong command line or an unreadable flight file; status 1 marks a
        // failure to set up the runtime folder or the simulator.
        return 2;
    }
    const Options& options = *parsed.options;

    Aircraft start;
    start.speedKnots = options.speedKnots;
    start.heading = options.headingDegrees;
    if (options.flightFile) {
        std::ifstream in(*options.flightFile, std::ios::binary);
        if (!in) {
            std::cerr << "fs9.exe: cannot open the flight file " << *options.flightFile << "\n";
            return 2;
        }
        // The file is read whole in binary. Problems that readFlightStart reports are printed but
        // do not stop the start, and its latitude and longitude are used as returned.
        const FlightStart flight = readFlightStart(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const std::string& problem : flight.problems)
            std::cerr << "fs9.exe: " << *options.flightFile << ": " << problem << "\n";
        start.latitude = flight.latitude;
        start.longitude = flight.longitude;
    }

    std::string error;
    const auto folder = prepareRuntimeFolder(error);
    if (!folder) {
        std::cerr << "fs9.exe: " << error << "\n";
        return 1;
    }
    // The handlers are installed before the simulator opens, so a stop signal from then on only
    // sets the flag and does not end the process at once.
    onStopSignals();
    Simulator simulator(*folder, start, std::cout);
    if (!simulator.open(options, error)) {
        std::cerr << "fs9.exe: " << error << "\n";
        return 1;
    }
    char ready[160];
    std::snprintf(ready, sizeof ready, "fs9: ready at %.6f %.6f heading %.1f, %.1f knots, in ",
                  start.latitude, start.longitude, start.heading, start.speedKnots);
    std::cout << ready << folder->string() << std::endl;
    simulator.run(stopRequested);
    return 0;
}
