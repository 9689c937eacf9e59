#include "generator/mapfiles/staged_files.h"

#include <fstream>
#include <random>
#include <system_error>

namespace varnock {

StagedFiles::~StagedFiles() {
    for (const Staged& s : staged_) {
        std::error_code ignored;
        std::filesystem::remove(s.temporary, ignored);
    }
}

bool StagedFiles::stage(const std::filesystem::path& path, const std::string& bytes) {
    // A folder (or anything else that is not a file) in the file's place would refuse the rename
    // only once other files of the set were replaced; found here, the old set stays whole.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        failed_ = path;
        return false;
    }
    // Two programs saving into one folder at the same moment must not share a temporary name.
    std::random_device random;
    std::filesystem::path temporary = path;
    temporary += ".saving-" + std::to_string(random());
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.flush();
            written = static_cast<bool>(out);
        }
    }
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        failed_ = path;
        return false;
    }
    staged_.push_back({temporary, path});
    return true;
}

bool StagedFiles::commit() {
    while (!staged_.empty()) {
        const Staged s = staged_.front();
        std::error_code error;
        std::filesystem::rename(s.temporary, s.final, error);
        if (error) {
            failed_ = s.final;
            return false; // the destructor removes this and the remaining temporaries
        }
        staged_.erase(staged_.begin());
    }
    return true;
}

} // namespace varnock
