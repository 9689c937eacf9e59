#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace tarnbrook {

// A named shared memory section this side creates for the simulator to map: the file
// "section-NAME" of the link folder (NAME with bytes other than letters, digits, ".", "_", "-"
// and ":" written as %XX), mapped shared. Closing it unmaps it and removes the file.
class SharedSection {
public:
    enum class Status {
        Created,
        NotCreated, // it exists already, or the file could not be made
        NotMapped,
    };

    static std::unique_ptr<SharedSection> create(const std::filesystem::path& folder, const std::string& name,
                                                 std::size_t size, Status& status);
    ~SharedSection();
    SharedSection(const SharedSection&) = delete;
    SharedSection& operator=(const SharedSection&) = delete;

    std::span<std::uint8_t> bytes() { return {data_, size_}; }

private:
    SharedSection(std::filesystem::path path, std::uint8_t* data, std::size_t size)
        : path_(std::move(path)), data_(data), size_(size) {}

    std::filesystem::path path_;
    std::uint8_t* data_;
    std::size_t size_;
};

// The file name of a section.
std::string sectionFile(const std::string& name);

} // namespace tarnbrook
