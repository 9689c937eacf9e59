#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnbrook {

// A BGL file opened for reading at given positions. Reads never go past the end of the file: a
// read that does not fit delivers what is there. Only regular files open, so a pipe or a device
// met while reading a folder cannot block or flood the reader.
class BglFile {
public:
    BglFile() = default;
    ~BglFile();
    BglFile(const BglFile&) = delete;
    BglFile& operator=(const BglFile&) = delete;

    bool open(const std::string& path);
    void close();

    std::uint64_t size() const { return size_; }
    std::int64_t modificationTime() const { return mtime_; }

    // Reads up to count bytes at pos; returns the number read (0 at or past the end).
    std::size_t readAt(std::uint64_t pos, void* dst, std::size_t count) const;
    // Bytes the file holds from pos on.
    std::uint64_t available(std::uint64_t pos) const { return pos < size_ ? size_ - pos : 0; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::int64_t mtime_ = 0;
};

} // namespace tarnbrook
