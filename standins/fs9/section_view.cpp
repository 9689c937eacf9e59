/*
 * Maps a client's shared memory section, a file in the runtime folder, into this process for
 * reading and writing. open escapes the name into a file name, checks the file, maps it shared and
 * closes the descriptor, as the mapping outlives it; the destructor unmaps.
 */
#include "standins/fs9/section_view.h"

#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs9 {

namespace {

// Sections are small; a file far larger than any client makes is not one.
constexpr off_t kLargestSection = 1 << 20;

} // namespace

std::string sectionFileName(const std::string& name) {
    std::string file = "section-";
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '.' || c == '_' || c == '-' || c == ':') {
            file += c;
        } else {
            char escaped[4];
            // "%%%02X" writes "%" and two hex digits, three characters plus the terminator; a
            // space becomes "%20" and "%" itself "%25", so two names never share a file.
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            file += escaped;
        }
    }
    return file;
}

std::unique_ptr<SectionView> SectionView::open(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path path = folder / sectionFileName(name);
    // O_NOFOLLOW makes the open fail on a symbolic link; read-write access matches the shared
    // writable mapping.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kLargestSection)
        data =
            ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    // Also taken when a check on the file failed, since data then stays MAP_FAILED.
    if (data == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<SectionView>(
        new SectionView(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(st.st_size)));
}

SectionView::~SectionView() {
    ::munmap(data_, size_);
}

} // namespace fs9
