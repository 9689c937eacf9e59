#include "generator/mapfiles/blank_template.h"

#include "generator/model/bmp_file.h"

namespace varnock {

namespace {

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t v) {
    for (std::size_t k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

} // namespace

bool applyBlankTemplate(const std::filesystem::path& blank, EditorImage& image) {
    std::vector<std::uint8_t> bytes = readFileBytes(blank);
    if (bytes.size() < kTemplateHeaderBytes)
        return false;
    const auto width = static_cast<std::size_t>(image.pixels.width());
    const auto height = static_cast<std::size_t>(image.pixels.height());
    bytes.resize(kTemplateHeaderBytes);
    for (int k = 0; k < 256; ++k) {
        const std::size_t at = 54 + 4 * static_cast<std::size_t>(k);
        image.palette[static_cast<std::size_t>(k)] = {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    // The editor writes one byte a pixel without row padding, which is the padded layout the
    // header declares as long as the width is a multiple of 4, as the editor asks of it.
    put32(bytes, 2, kTemplateHeaderBytes + width * height);
    put32(bytes, 10, kTemplateHeaderBytes);
    put32(bytes, 18, width);
    put32(bytes, 22, height);
    put32(bytes, 34, width * height);
    bytes.resize(kTemplateHeaderBytes + width * height, 0);
    image.fileImage = std::move(bytes);
    return true;
}

} // namespace varnock
