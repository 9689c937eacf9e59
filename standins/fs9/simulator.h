#pragma once

#include "standins/fs9/aircraft_values.h"
#include "standins/fs9/local_window.h"
#include "standins/fs9/name_table.h"
#include "standins/fs9/options.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fs9 {

// The running stand-in: a window for each link served, the aircraft behind them, and a loop
// that answers messages as they come, flying the aircraft on between them.
class Simulator {
public:
    Simulator(std::filesystem::path folder, const Aircraft& start, std::ostream& log);

    // Makes the windows of the links the options ask for; false with the reason when one fails.
    bool open(const Options& options, std::string& error);

    // Serves until stop becomes non-zero (set from a signal handler).
    void run(const volatile std::sig_atomic_t& stop);

private:
    struct Link {
        std::string name; // as the log shows it
        std::unique_ptr<LocalWindow> window;
        std::uint32_t message = 0;
        bool fsConnect = false;
    };

    bool addLink(const std::string& name, const std::string& windowClass, const std::string& title,
                 const std::string& message, bool fsConnect, std::string& error);
    std::int64_t answer(const Link& link, std::uint32_t message, std::uint64_t wParam, std::uint64_t lParam);
    std::int64_t serveSection(const Link& link, std::uint64_t atom);

    std::filesystem::path folder_;
    NameTable atoms_;
    NameTable messages_;
    AircraftValues values_;
    std::vector<Link> links_;
};

} // namespace fs9
