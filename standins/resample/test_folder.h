/*
 * Each ScratchFolder owns a fresh directory under the system temp folder, named from the process
 * id and a counter; it is emptied on construction and removed with its contents on destruction.
 * The write helpers return the path they wrote, so tests can pass it on directly. exact prints a
 * double with enough digits that the INF parser reads back the same value.
 */
#pragma once

// A scratch folder for the resample tests, with helpers that write INF text and raw grids.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tmf::test {

class ScratchFolder {
public:
    ScratchFolder() {
        // The counter keeps folders within one process apart; the pid keeps test processes running
        // at the same time apart.
        static int count = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tmf_resample_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        // Clears anything left by an earlier run that had the same pid.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // Copying is deleted so only one object removes the directory.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    // Columns x lines signed 16-bit little-endian values, north line first.
    std::filesystem::path writeElevations(const std::string& name, int columns, int lines,
                                          const std::function<int(int, int)>& height) const {
        std::string bytes;
        for (int l = 0; l < lines; ++l) {
            for (int c = 0; c < columns; ++c) {
                // The uint16 cast keeps the two's-complement bits of negative heights. Example:
                // -500 becomes 0xFE0C and is written as 0x0C, then 0xFE.
                const auto v = static_cast<std::uint16_t>(height(c, l));
                bytes += static_cast<char>(v & 0xFF);
                bytes += static_cast<char>(v >> 8);
            }
        }
        return write(name, bytes);
    }
    std::filesystem::path writeClasses(const std::string& name, int columns, int lines,
                                       const std::function<int(int, int)>& value) const {
        std::string bytes;
        for (int l = 0; l < lines; ++l) {
            for (int c = 0; c < columns; ++c)
                bytes += static_cast<char>(value(c, l));
        }
        return write(name, bytes);
    }

private:
    std::filesystem::path path_;
};

// A number as text that reads back to the same double.
inline std::string exact(double v) {
    char text[40];
    // 17 significant digits are enough for any double to parse back to the same value.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

} // namespace tmf::test
