#include "standins/fs9/simulator.h"

#include "standins/fs9/fs_connect_service.h"
#include "standins/fs9/request_list.h"
#include "standins/fs9/section_view.h"

#include <chrono>
#include <poll.h>

namespace fs9 {

namespace {

// How often the loop looks at the stop flag when no message comes.
constexpr int kIdleWaitMs = 200;

} // namespace

Simulator::Simulator(std::filesystem::path folder, const Aircraft& start, std::ostream& log)
    : folder_(std::move(folder)), atoms_(folder_, "atoms"), messages_(folder_, "messages"),
      values_(start, log) {}

bool Simulator::addLink(const std::string& name, const std::string& windowClass, const std::string& title,
                        const std::string& message, bool fsConnect, std::string& error) {
    // The window and the message are both made before either is checked; a null window leaves the
    // reason in error, and message 0 means the registration failed.
    Link link{name, LocalWindow::create(folder_, windowClass, title, error), messages_.add(message, false),
              fsConnect};
    if (!link.window)
        return false;
    if (link.message == 0) {
        error = "cannot register the message " + message + " in " + folder_.string();
        return false;
    }
    links_.push_back(std::move(link));
    return true;
}

bool Simulator::open(const Options& options, std::string& error) {
    // The && chain stops at the first link that fails, so error holds that link's reason; links
    // added before it stay in links_.
    return (!options.fsuipc || addLink("FSUIPC", "FSUIPC", "FSUIPC", "FSUIPC:Process", false, error)) &&
           (!options.fds ||
            addLink("FDSConnection", "FDSConnection", "FDSConnection", "FDSConnection:Call", false, error)) &&
           (!options.fsConnect ||
            addLink("FSConnect", "FSCONNECT8", "FSConnect", "WM_FSCONNECT", true, error));
}

std::int64_t Simulator::serveSection(const Link& link, std::uint64_t atom) {
    // Atom texts are kept under 16-bit keys, so 0 and anything wider are answered 0 without a
    // lookup.
    if (atom == 0 || atom > 0xFFFF)
        return 0;
    const auto name = atoms_.text(static_cast<std::uint16_t>(atom));
    if (!name)
        return 0;
    const auto section = SectionView::open(folder_, *name);
    // The answer is 1 only when the section opened and serveRequests succeeded; the mapping is
    // released as section leaves scope.
    return section && serveRequests(section->bytes(), values_, link.name) ? 1 : 0;
}

std::int64_t Simulator::answer(const Link& link, std::uint32_t message, std::uint64_t wParam,
                               std::uint64_t lParam) {
    if (message != link.message)
        return 0;
    if (link.fsConnect)
        return answerFsConnect(wParam, lParam, values_, atoms_);
    return serveSection(link, wParam);
}

void Simulator::run(const volatile std::sig_atomic_t& stop) {
    using Clock = std::chrono::steady_clock;
    auto flown = Clock::now();
    std::vector<pollfd> waits;
    // waits[i] belongs to links_[i]; the loop below relies on that order.
    for (const Link& link : links_)
        waits.push_back({link.window->socket(), POLLIN, 0});
    while (!stop) {
        for (pollfd& w : waits)
            w.revents = 0;
        // poll gives 0 on timeout and -1 when interrupted by a signal; either way no socket is
        // read.
        if (::poll(waits.data(), waits.size(), kIdleWaitMs) <= 0)
            continue; // idle, or a signal: look at the stop flag
        const auto now = Clock::now();
        // flown moves only here, so idle time is flown at the next message: messages 1.5 s apart
        // fly the aircraft 1.5 s at once.
        values_.fly(std::chrono::duration<double>(now - flown).count());
        flown = now;
        for (std::size_t i = 0; i < waits.size(); ++i) {
            if (waits[i].revents & POLLIN) {
                const Link& link = links_[i];
                // One message per ready window per pass, so a busy window cannot hold up the
                // others.
                link.window->serveOne([this, &link](std::uint32_t message, std::uint64_t w, std::uint64_t l) {
                    return answer(link, message, w, l);
                });
            }
        }
    }
}

} // namespace fs9
