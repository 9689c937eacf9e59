/*
 * Reads a file whole, and writes one whole file at a time. The bytes go into a randomly named
 * temporary file beside the target, which is then renamed over the target. When opening, writing
 * or renaming fails, writeWholeFile removes any temporary it made and returns false, so the target
 * keeps its previous content.
 */
#include "generator/model/whole_file.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace varnock {

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is expected here; only a read error (badbit) throws the bytes
    // away.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Two programs saving into one folder at the same moment must not share a temporary name.
    std::random_device random;
    std::filesystem::path temporary = path;
    temporary += ".saving-" + std::to_string(random());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The temporary could not be created, so there is nothing to remove.
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes the stream's buffered bytes out now, so a failed write shows in the
        // stream state checked next.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // The temporary sits in the same folder as the target, so the rename never crosses
    // filesystems.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

} // namespace varnock
