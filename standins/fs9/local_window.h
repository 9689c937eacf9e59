#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs9 {

// A window others find by class name or title and send messages to: a listening local socket
// window-PID-N.sock with its record window-PID-N (class and title) in the runtime folder. The
// record appears only once the socket listens and goes before the socket does.
class LocalWindow {
public:
    // The window's answer to one message.
    using Handler =
        std::function<std::int64_t(std::uint32_t message, std::uint64_t wParam, std::uint64_t lParam)>;

    // None when the socket or the record cannot be made; the reason is in error.
    static std::unique_ptr<LocalWindow> create(const std::filesystem::path& folder,
                                               const std::string& className, const std::string& title,
                                               std::string& error);
    ~LocalWindow();
    LocalWindow(const LocalWindow&) = delete;
    LocalWindow& operator=(const LocalWindow&) = delete;

    // The listening socket, to wait on.
    int socket() const { return socket_; }

    // Takes one waiting connection, if any, and answers its message. A peer of another user is
    // closed unanswered, and one that does not send its message within a second is dropped, so
    // a stray connection cannot stall the simulator.
    void serveOne(const Handler& handler);

private:
    LocalWindow(int socket, std::filesystem::path record, std::filesystem::path socketPath);

    int socket_;
    std::filesystem::path record_;
    std::filesystem::path socketPath_;
};

} // namespace fs9
