#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace fs9 {

// "section-" and the section's name with every byte other than letters, digits, ".", "_", "-"
// and ":" written as %XX: a name may hold any byte, a file name not.
std::string sectionFileName(const std::string& name);

// A client's named shared memory section, opened and mapped for one message. The client that
// created it removes it; this side only maps and unmaps.
class SectionView {
public:
    // None when there is no such section or it cannot be mapped.
    static std::unique_ptr<SectionView> open(const std::filesystem::path& folder, const std::string& name);
    ~SectionView();
    SectionView(const SectionView&) = delete;
    SectionView& operator=(const SectionView&) = delete;

    std::span<std::uint8_t> bytes() { return {data_, size_}; }

private:
    SectionView(std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t* data_;
    std::size_t size_;
};

} // namespace fs9
