/*
 * Builds 8-bit bitmap files for the export: a fixed colour table, a nearest-entry lookup into it,
 * a size check and the writer. The size check refuses pictures whose sizes would not fit. The
 * writer emits the header, the table and the rows. bitmapLayout is called first, and its result
 * sizes both the header and the rows that writeIndexedBitmap asks its callback for.
 */
#include "viewer/shell/indexed_bitmap.h"

#include <limits>

namespace tarnbrook {

const std::array<Rgb, kExportColourCount>& exportColours() {
    // Twenty colours are listed, and the remaining 12 entries take Rgb's zero defaults, which is
    // the black padding.
    static const std::array<Rgb, kExportColourCount> table = {{
        {255, 255, 255}, {0, 0, 0},       {64, 64, 224}, {128, 0, 0},     {64, 160, 64},
        {96, 96, 255},   {96, 192, 96},   {255, 0, 0},   {240, 240, 240}, {224, 224, 224},
        {224, 32, 32},   {128, 110, 110}, {96, 80, 80},  {192, 192, 64},  {160, 160, 224},
        {64, 48, 48},    {224, 224, 60},  {128, 96, 96}, {128, 160, 128}, {96, 144, 255},
    }};
    return table;
}

std::uint8_t exportColourIndex(Rgb colour) {
    const auto& table = exportColours();
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    // Only the first 20 entries are real colours; the black padding entries never win over 1.
    for (int i = 0; i < 20; ++i) {
        const long dr = long(colour.red) - table[i].red;
        const long dg = long(colour.green) - table[i].green;
        const long db = long(colour.blue) - table[i].blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0)
                break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::optional<BitmapLayout> bitmapLayout(std::int64_t width, std::int64_t height,
                                         std::int64_t maxDrawingBytes) {
    constexpr std::int64_t kMax32 = 0xFFFFFFFF;
    constexpr std::int64_t kMaxSide = 0x7FFFFFFF; // width and height are signed fields
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    // Rows round up to a multiple of 4 bytes, so width 3 gives stride 4 and width 20 stays 20.
    const std::int64_t stride = (width + 3) / 4 * 4;
    // Compare by division so that no product can overflow.
    if (height > (kMax32 - kBitmapHeaderBytes) / stride)
        return std::nullopt;
    // The RGB drawing takes 4 bytes a pixel, also checked by division.
    if (height > maxDrawingBytes / 4 / width)
        return std::nullopt;
    BitmapLayout layout;
    layout.width = static_cast<std::uint32_t>(width);
    layout.height = static_cast<std::uint32_t>(height);
    layout.stride = static_cast<std::uint32_t>(stride);
    // Both values fit 32 bits because of the checks above.
    layout.imageBytes = static_cast<std::uint32_t>(stride * height);
    layout.fileSize = layout.imageBytes + kBitmapHeaderBytes;
    return layout;
}

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

std::vector<std::uint8_t> bitmapHeader(const BitmapLayout& layout) {
    std::vector<std::uint8_t> out;
    out.reserve(kBitmapHeaderBytes);
    // 0x4D42 written low byte first is the "BM" signature.
    put16(out, 0x4D42);
    put32(out, layout.fileSize);
    put32(out, 0);
    // Pixel data starts right after the 182 bytes: 14 of file header, 40 of information block and
    // 32 x 4 of table.
    put32(out, kBitmapHeaderBytes);
    put32(out, 40);
    put32(out, layout.width);
    // A positive height marks the rows as stored bottom-up.
    put32(out, layout.height);
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // no compression
    put32(out, 0); // image size, may be 0 when uncompressed
    // Both resolution fields are 0. The next two fields give 32 table colours used and 0
    // important, meaning all.
    put32(out, 0);
    put32(out, 0);
    put32(out, kExportColourCount);
    put32(out, 0);
    for (const Rgb& c : exportColours()) {
        // Table entries are stored blue, green, red, then a reserved zero.
        out.push_back(c.blue);
        out.push_back(c.green);
        out.push_back(c.red);
        out.push_back(0);
    }
    return out;
}

bool writeIndexedBitmap(std::ostream& out, const BitmapLayout& layout,
                        const std::function<void(std::uint32_t y, std::uint8_t* out)>& fillRow) {
    const std::vector<std::uint8_t> header = bitmapHeader(layout);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // The row is zeroed once. The callback is to fill only the first width bytes, so the padding
    // stays zero in every row.
    std::vector<std::uint8_t> row(layout.stride, 0);
    // The loop stops after the first failed write. Picture row height - 1 is stored first.
    for (std::uint32_t i = 0; i < layout.height && out; ++i) {
        fillRow(layout.height - 1 - i, row.data());
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    out.flush();
    return static_cast<bool>(out);
}

} // namespace tarnbrook
