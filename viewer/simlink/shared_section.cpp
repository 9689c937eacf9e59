/*
 * Creates and removes the files behind named shared sections. `create` makes the file exclusively,
 * sizes it and maps it shared, and the destructor unmaps and unlinks it. The file therefore lives
 * as long as the object does.
 */
#include "viewer/simlink/shared_section.h"

#include <cctype>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tarnbrook {

std::string sectionFile(const std::string& name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string file = "section-";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Every other byte becomes %XX in upper-case hex, so "a b" gives "section-a%20b".
        if (std::isalnum(byte) || c == '.' || c == '_' || c == '-' || c == ':') {
            file += c;
        } else {
            file += '%';
            file += digits[byte >> 4];
            file += digits[byte & 0xF];
        }
    }
    return file;
}

std::unique_ptr<SharedSection> SharedSection::create(const std::filesystem::path& folder,
                                                     const std::string& name, std::size_t size,
                                                     Status& status) {
    const std::filesystem::path path = folder / sectionFile(name);
    // O_EXCL makes an existing section fail as NotCreated instead of being reused.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        status = Status::NotCreated;
        return nullptr;
    }
    void* data = MAP_FAILED;
    if (::ftruncate(fd, static_cast<off_t>(size)) == 0)
        data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) {
        ::unlink(path.c_str());
        status = Status::NotMapped;
        return nullptr;
    }
    status = Status::Created;
    return std::unique_ptr<SharedSection>(new SharedSection(path, static_cast<std::uint8_t*>(data), size));
}

SharedSection::~SharedSection() {
    ::munmap(data_, size_);
    ::unlink(path_.c_str());
}

} // namespace tarnbrook
