/*
 * Stands in for window lookup and messaging with files and Unix sockets in the link folder.
 * findWindow reads the record files in name order and knocks on each matching window's socket to
 * skip dead ones. sendMessageTimeout connects to a window's socket, sends a fixed 24-byte call and
 * waits for an 8-byte answer. Both connect through connectTo, which accepts a peer only when it
 * runs as this user, and every wait is bounded by one deadline.
 */
#include "viewer/simlink/link_window.h"

#include "viewer/simlink/little_endian.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tarnbrook {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRecordPrefix = "window-";
// A window that exists answers the knock at once; this only bounds a wedged socket.
constexpr int kKnockMs = 500;

// Clamped at 0, so a passed deadline makes poll check once and return at once rather than block.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Returns true only when an asked-for event is ready. After an interrupted poll it retries with
// the time still left, and a time-out or any other error gives false. A hang-up reported without
// the asked-for bit also gives false.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, millisecondsLeft(deadline));
        if (ready > 0)
            return (p.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connected socket to the window whose owner runs as this user, or -1.
int connectTo(const std::filesystem::path& socketPath, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must both fit in sun_path.
    if (socketPath.string().size() >= sizeof address.sun_path)
        return -1;
    std::strcpy(address.sun_path, socketPath.c_str());
    // Non-blocking, so a slow connect can be bounded by the deadline instead of hanging.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t size = sizeof error;
        // After an in-progress connect, SO_ERROR tells whether it actually succeeded.
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    // The peer's credentials come from the kernel, so a socket served by another user is closed
    // and refused.
    ucred owner{};
    socklen_t size = sizeof owner;
    if (!connected || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &owner, &size) != 0 ||
        owner.uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::filesystem::path socketOf(const std::filesystem::path& folder, const std::string& window) {
    return folder / (kRecordPrefix + window + ".sock");
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A knock: a connect that succeeds within kKnockMs, closed at once, shows the window's owner is
// still listening.
bool isAlive(const std::filesystem::path& folder, const std::string& window) {
    const int fd = connectTo(socketOf(folder, window), Clock::now() + std::chrono::milliseconds(kKnockMs));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

std::optional<std::string> findWindow(const std::filesystem::path& folder,
                                      const std::optional<std::string>& className,
                                      const std::optional<std::string>& title) {
    std::vector<std::string> windows;
    std::error_code error;
    // The error_code form yields no entries for a missing or unreadable folder instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Records have no dot, while sockets end in ".sock", so only records are collected.
        if (name.rfind(kRecordPrefix, 0) == 0 && name.find('.') == std::string::npos)
            windows.push_back(name.substr(std::strlen(kRecordPrefix)));
    }
    // The sort is by text, so "12-10" comes before "12-9".
    std::sort(windows.begin(), windows.end());
    for (const std::string& window : windows) {
        std::ifstream record(folder / (kRecordPrefix + window));
        std::string recordClass;
        std::string recordTitle;
        // A record without both a class line and a title line is skipped.
        if (!std::getline(record, recordClass) || !std::getline(record, recordTitle))
            continue;
        const bool matches =
            className ? sameIgnoringCase(recordClass, *className) : title && recordTitle == *title;
        if (matches && isAlive(folder, window))
            return window;
    }
    return std::nullopt;
}

std::optional<std::int64_t> sendMessageTimeout(const std::filesystem::path& folder, const std::string& window,
                                               std::uint32_t message, std::uint64_t wParam,
                                               std::uint64_t lParam, int timeoutMs) {
    // A negative time-out counts as zero.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    const int fd = connectTo(socketOf(folder, window), deadline);
    if (fd < 0)
        return std::nullopt;
    // Layout: message in bytes 0 to 3, bytes 4 to 7 left zero, wParam in 8 to 15, lParam in 16 to
    // 23, each little-endian.
    std::uint8_t call[24] = {};
    storeLittle(call, 4, message);
    storeLittle(call + 8, 8, wParam);
    storeLittle(call + 16, 8, lParam);
    std::uint8_t answer[8];
    std::size_t received = 0;
    // The 24 bytes fit a fresh socket's buffer, so the send does not wait.
    if (::send(fd, call, sizeof call, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof call)) {
        while (received < sizeof answer && waitFor(fd, POLLIN, deadline)) {
            const ssize_t n = ::recv(fd, answer + received, sizeof answer - received, 0);
            // A closed peer (0) or a real error ends the wait; EAGAIN and EINTR only poll again.
            if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
                break;
            if (n > 0)
                received += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    // A partial answer counts as no answer.
    if (received < sizeof answer)
        return std::nullopt;
    // The eight bytes are read as signed, so a peer sending all FF bytes answers -1.
    return static_cast<std::int64_t>(loadLittle(answer, sizeof answer));
}

} // namespace tarnbrook
