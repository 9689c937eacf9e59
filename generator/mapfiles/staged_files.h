#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnock {

// Writes a set of files that only make sense together. Each file is first written whole beside
// its final name; only when every one of them is written are they renamed over the old files.
// A set that fails part way (or is never committed) removes what it wrote, so the old set stays
// as it was.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Writes bytes to a temporary file beside path. False when it could not be written.
    bool stage(const std::filesystem::path& path, const std::string& bytes);

    // Renames every staged file over its final name. False, naming the file in failedPath(),
    // when a rename failed; files renamed before it keep their new contents.
    bool commit();

    const std::filesystem::path& failedPath() const { return failed_; }

private:
    struct Staged {
        std::filesystem::path temporary;
        std::filesystem::path final;
    };
    std::vector<Staged> staged_;
    std::filesystem::path failed_;
};

} // namespace varnock
