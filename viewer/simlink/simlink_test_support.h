#pragma once

// The simulator side for the link's tests: a private link folder per test (named to the link by
// FS9LINK_DIR), our fs9.exe started in it as a child process, and a scripted window that answers
// as a test wants (or not at all). Every test removes what it made: the folder, and the process,
// which it stops and waits for.

#include "viewer/simlink/link_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tarnbrook::testing {

namespace fs = std::filesystem;

// A fresh folder under /tmp (short, so socket paths fit), FS9LINK_DIR pointing at it for the
// test's life. At the end it must hold nothing but the tables: no window, socket or section may
// outlive the processes and links that made them.
class LinkFolderScope {
public:
    LinkFolderScope() {
        std::string pattern = "/tmp/fs9l_XXXXXX";
        path_ = ::mkdtemp(pattern.data()); // mode 0700
        if (const char* old = std::getenv(kLinkFolderVariable))
            old_ = old;
        ::setenv(kLinkFolderVariable, path_.c_str(), 1);
    }
    ~LinkFolderScope() {
        if (old_.empty())
            ::unsetenv(kLinkFolderVariable);
        else
            ::setenv(kLinkFolderVariable, old_.c_str(), 1);
        fs::remove_all(path_);
    }
    LinkFolderScope(const LinkFolderScope&) = delete;
    LinkFolderScope& operator=(const LinkFolderScope&) = delete;

    const fs::path& path() const { return path_; }

    // What is left besides the atom and message tables and their locks.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("atoms", 0) != 0 && name.rfind("messages", 0) != 0)
                names.push_back(name);
        }
        return names;
    }

private:
    fs::path path_;
    std::string old_;
};

// FS9LINK_DIR set to another folder for a scope.
class ScopedLinkFolder {
public:
    explicit ScopedLinkFolder(const std::string& folder) {
        if (const char* old = std::getenv(kLinkFolderVariable))
            old_ = old;
        ::setenv(kLinkFolderVariable, folder.c_str(), 1);
    }
    ~ScopedLinkFolder() {
        if (old_)
            ::setenv(kLinkFolderVariable, old_->c_str(), 1);
        else
            ::unsetenv(kLinkFolderVariable);
    }
    ScopedLinkFolder(const ScopedLinkFolder&) = delete;
    ScopedLinkFolder& operator=(const ScopedLinkFolder&) = delete;

private:
    std::optional<std::string> old_;
};

// Our fs9.exe started with the arguments given; its standard output goes to a file read by
// log(). The constructor returns once the program says it is ready (or has failed to start).
class StandIn {
public:
    static std::string program() {
        const char* build = std::getenv("VT_BUILD_DIR");
        return build ? (fs::path(build) / "standins" / "fs9" / "fs9.exe").string() : std::string();
    }

    explicit StandIn(const std::vector<std::string>& args) {
        std::string pattern = (fs::temp_directory_path() / "fs9_out_XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        ::close(fd);
        output_ = pattern;
        const std::string path = program();
        std::vector<std::string> argv{path};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_TRUNC, 0600);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, raw.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Started asynchronously: wait (boundedly) for the line it prints once its windows listen.
        for (int i = 0; i < 2000 && pid_ != 0 && log().find("fs9: ready") == std::string::npos; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~StandIn() {
        stop();
        fs::remove(output_);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool ready() const { return pid_ != 0 && log().find("fs9: ready") != std::string::npos; }

    // Stops the program as a user would (SIGTERM) and waits for it; its exit status.
    int stop() {
        if (pid_ == 0)
            return exitStatus_;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitStatus_;
    }

    std::string log() const {
        std::ifstream in(output_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The lines logged after the ready line.
    std::vector<std::string> writes() const {
        std::vector<std::string> lines;
        std::istringstream in(log());
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("fs9:", 0) != 0)
                lines.push_back(line);
        return lines;
    }

private:
    pid_t pid_ = 0;
    int exitStatus_ = -1;
    fs::path output_;
};

// A window of our own in the link folder that a test scripts: `answer` is given each message and
// returns the 8-byte answer, or none to keep silent (the connection is held open unanswered, as a
// simulator that hangs would). Without `answer` the window never even accepts.
class ScriptedWindow {
public:
    using Answer =
        std::function<std::optional<std::int64_t>(std::uint32_t message, std::uint64_t w, std::uint64_t l)>;

    ScriptedWindow(const fs::path& folder, const std::string& className, Answer answer = {})
        : record_(folder / ("window-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()))),
          socketPath_(record_.string() + ".sock") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socketPath_.c_str());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 64), 0);
        std::ofstream(record_) << className << "\nScripted\n";
        if (answer)
            thread_ = std::thread([this, answer] { serve(answer); });
    }
    ~ScriptedWindow() {
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR); // wakes the accept
        if (thread_.joinable())
            thread_.join();
        for (int held : held_)
            ::close(held);
        ::close(fd_);
        fs::remove(record_);
        fs::remove(socketPath_);
    }

    // Connections that carried a message (silent ones included).
    int calls() const { return calls_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }

    void serve(const Answer& answer) {
        while (!stopping_) {
            const int fd = ::accept(fd_, nullptr, nullptr);
            if (fd < 0)
                return;
            std::uint8_t call[24];
            std::size_t got = 0;
            for (ssize_t n; got < sizeof call && (n = ::recv(fd, call + got, sizeof call - got, 0)) > 0;)
                got += static_cast<std::size_t>(n);
            if (got < sizeof call) { // a window search knocking
                ::close(fd);
                continue;
            }
            ++calls_;
            auto little = [&](int at, int size) {
                std::uint64_t v = 0;
                for (int i = size; i-- > 0;)
                    v = (v << 8) | call[at + i];
                return v;
            };
            const auto result = answer(static_cast<std::uint32_t>(little(0, 4)), little(8, 8), little(16, 8));
            if (!result) {
                held_.push_back(fd);
                continue;
            }
            std::uint8_t reply[8];
            for (int i = 0; i < 8; ++i)
                reply[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(*result) >> (8 * i));
            ::send(fd, reply, sizeof reply, MSG_NOSIGNAL);
            ::close(fd);
        }
    }

    fs::path record_;
    fs::path socketPath_;
    int fd_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> calls_{0};
    std::vector<int> held_;
};

} // namespace tarnbrook::testing
