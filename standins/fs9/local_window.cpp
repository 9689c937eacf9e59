/*
 * Emulates a named window with a Unix-domain socket. create binds a listening socket in the
 * runtime folder and then publishes a record file holding the class and title, and each call to
 * serveOne answers one connection. Each connection carries a single 24-byte message, read as a
 * 32-bit message number at offset 0 and two 64-bit parameters at offsets 8 and 16. The handler's
 * 64-bit result goes back as eight little-endian bytes. The destructor removes the record before
 * it closes and unlinks the socket.
 */
#include "standins/fs9/local_window.h"

#include "standins/fs9/little_endian.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs9 {

namespace {

constexpr std::size_t kMessageSize = 24;
constexpr int kMessageWaitMs = 1000;

// Counts the windows this process makes, so each gets its own name after the process id:
// window-1234-1, then window-1234-2.
int windowCounter = 0;

// Writes a sibling ".new" file and renames it over the record, so a reader sees either no record
// or a complete one; on any failure the temporary file is removed.
bool writeRecord(const std::filesystem::path& record, const std::string& text) {
    const std::filesystem::path temporary = record.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), record.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Only a peer running under this process's user id passes.
bool peerIsUs(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Reads exactly size bytes within the time limit.
bool readWithin(int fd, std::uint8_t* bytes, std::size_t size, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    std::size_t done = 0;
    while (done < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        // poll may report data that recv then finds gone, so EAGAIN and EINTR loop back and wait
        // for the time that is left; a result of 0 means the peer closed before sending all the
        // bytes.
        const ssize_t n = ::recv(fd, bytes + done, size - done, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

LocalWindow::LocalWindow(int socket, std::filesystem::path record, std::filesystem::path socketPath)
    : socket_(socket), record_(std::move(record)), socketPath_(std::move(socketPath)) {}

std::unique_ptr<LocalWindow> LocalWindow::create(const std::filesystem::path& folder,
                                                 const std::string& className, const std::string& title,
                                                 std::string& error) {
    const std::string handle = std::to_string(::getpid()) + "-" + std::to_string(++windowCounter);
    const std::filesystem::path record = folder / ("window-" + handle);
    const std::filesystem::path socketPath = record.string() + ".sock";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path plus its terminating NUL, hence the >= test.
    if (socketPath.string().size() >= sizeof address.sun_path) {
        error = "the runtime folder's path is too long for a socket: " + folder.string();
        return nullptr;
    }
    std::strcpy(address.sun_path, socketPath.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("cannot make a socket: ") + std::strerror(errno);
        return nullptr;
    }
    ::unlink(socketPath.c_str()); // left over from an earlier process with the same id
    // The 0077 mask strips group and other permissions from the socket file that bind creates; the
    // old mask is restored right after.
    const mode_t old = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(old);
    // The record is written only after listen succeeds, so any window found by its record already
    // accepts connections.
    if (!bound || ::listen(fd, 16) != 0 || !writeRecord(record, className + "\n" + title + "\n")) {
        error =
            "cannot make the window " + className + " in " + folder.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(socketPath.c_str());
        return nullptr;
    }
    return std::unique_ptr<LocalWindow>(new LocalWindow(fd, record, socketPath));
}

LocalWindow::~LocalWindow() {
    ::unlink(record_.c_str());
    ::close(socket_);
    ::unlink(socketPath_.c_str());
}

void LocalWindow::serveOne(const Handler& handler) {
    // The listening socket is nonblocking, so when no connection is waiting accept4 fails and the
    // call returns at once.
    const int fd = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    std::uint8_t message[kMessageSize];
    if (peerIsUs(fd) && readWithin(fd, message, sizeof message, kMessageWaitMs)) {
        const std::int64_t result = handler(static_cast<std::uint32_t>(readLittle(message, 4)),
                                            readLittle(message + 8, 8), readLittle(message + 16, 8));
        std::uint8_t answer[8];
        // A negative result is sent in two's complement; -1 goes out as eight 0xFF bytes.
        writeLittle(answer, sizeof answer, static_cast<std::uint64_t>(result));
        ::send(fd, answer, sizeof answer, MSG_NOSIGNAL);
    }
    ::close(fd);
}

} // namespace fs9
