#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace varnock {

// For tests: a fresh empty folder made the current folder for the test's lifetime, since the
// settings files are found relative to the current folder.
class TestFolder {
public:
    TestFolder() : previous_(std::filesystem::current_path()) {
        path_ = std::filesystem::temp_directory_path() / ("varnock-shell-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path_ / "settings");
        std::filesystem::current_path(path_);
    }
    ~TestFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

} // namespace varnock
