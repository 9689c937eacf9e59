/*
 * Checks and decodes 8-bit palette bitmaps. checkBmp first tries the layout a real BMP header
 * declares and otherwise falls back to the editor's fixed layout. It then applies the size limits
 * and confirms that every pixel row lies inside the bytes before building a BmpView over them.
 * decodeBmp copies that view's rows, top first, into a BmpImage, and readFileBytes loads the whole
 * file these work on.
 */
#include "generator/model/bmp_file.h"

#include "generator/model/large_arrays.h"

#include <algorithm>
#include <fstream>

namespace varnock {

namespace {

// Little-endian fields of the header; reads past the end give nothing.
class HeaderReader {
public:
    explicit HeaderReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> u32(std::size_t at) const {
        if (at + 4 > bytes_.size())
            return std::nullopt;
        return std::uint32_t{bytes_[at]} | std::uint32_t{bytes_[at + 1]} << 8 |
               std::uint32_t{bytes_[at + 2]} << 16 | std::uint32_t{bytes_[at + 3]} << 24;
    }
    std::optional<std::uint16_t> u16(std::size_t at) const {
        if (at + 2 > bytes_.size())
            return std::nullopt;
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::optional<std::int32_t> i32(std::size_t at) const {
        const auto v = u32(at);
        if (!v)
            return std::nullopt;
        // The bits are taken as two's complement, so a stored height with the top bit set reads as
        // negative.
        return static_cast<std::int32_t>(*v);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Where and how the pixels lie in the file.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // These three defaults are the fixed layout's; declaredLayout sets all of them from the
    // header.
    std::size_t paletteOffset = 54;
    std::size_t paletteEntries = 256;
    std::size_t pixelOffset = 1078;
    // Bytes from one stored row to the next, padding included.
    std::size_t rowStride = 0;
    bool topDown = false;
};

constexpr std::size_t kFileHeaderSize = 14;

std::string refusedLarger(std::int64_t w, std::int64_t h) {
    return "Bitmap refused: " + std::to_string(w) + " x " + std::to_string(h) +
           " pixels is more than read-in can hold.";
}

// The layout a BMP header declares, when the file is a BMP with a full info header. `refusal` is
// set for BMPs that are not 8-bit uncompressed palette bitmaps.
std::optional<Layout> declaredLayout(std::span<const std::uint8_t> bytes, std::string& refusal) {
    const HeaderReader r(bytes);
    // Without 54 bytes or the "BM" signature the file is not read as a declared BMP, and checkBmp
    // tries the fixed layout.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const auto infoSize = r.u32(14);
    const auto width = r.i32(18);
    const auto height = r.i32(22);
    const auto bitCount = r.u16(28);
    const auto compression = r.u32(30);
    const auto coloursUsed = r.u32(46);
    const auto offset = r.u32(10);
    // An info header size outside 40 to 1024 also falls back to the fixed layout rather than
    // refusing the file.
    if (!infoSize || *infoSize < 40 || *infoSize > 1024 || !width || !height || !bitCount || !compression ||
        !coloursUsed || !offset)
        return std::nullopt;
    // Only this case sets refusal, which keeps checkBmp from trying the fixed layout on a file
    // that is clearly a BMP of another kind.
    if (*bitCount != 8 || *compression != 0) {
        refusal = "Bitmap refused: only 8-bit palette bitmaps without compression can be read.";
        return std::nullopt;
    }
    // These sizes also fall back to the fixed layout instead of being refused.
    if (*width <= 0 || *height == 0 || *height == INT32_MIN)
        return std::nullopt;
    Layout l;
    l.width = *width;
    // A negative height marks rows stored top first; -100 gives height 100 with topDown true.
    l.topDown = *height < 0;
    l.height = l.topDown ? -std::int64_t{*height} : *height;
    // The palette follows the 14-byte file header and an info header of whatever size it declares.
    l.paletteOffset = kFileHeaderSize + *infoSize;
    // 0 means a full palette, and counts above 256 are capped at 256.
    l.paletteEntries = (*coloursUsed == 0 || *coloursUsed > 256) ? 256 : *coloursUsed;
    l.pixelOffset = *offset;
    // Rows are padded to a multiple of four bytes: width 11 gives stride 12, and width 12 stays
    // 12.
    l.rowStride = static_cast<std::size_t>((l.width + 3) / 4 * 4);
    return l;
}

// The editor's own fixed layout, also used for anything that is not a well-formed BMP.
std::optional<Layout> fixedLayout(std::span<const std::uint8_t> bytes) {
    const HeaderReader r(bytes);
    const auto width = r.u16(18);
    const auto height = r.u16(22);
    if (!width || !height)
        return std::nullopt;
    Layout l;
    l.width = *width;
    l.height = *height;
    // There is no row padding, and topDown stays false, so the bottom row comes first.
    l.rowStride = *width;
    return l;
}

} // namespace

BmpCheck checkBmp(std::span<const std::uint8_t> bytes) {
    BmpCheck result;
    std::optional<Layout> layout = declaredLayout(bytes, result.refusal);
    // A refusal from the header ends the check here, so a BMP that is not 8-bit is never misread
    // with the fixed layout.
    if (!result.refusal.empty())
        return result;
    if (!layout)
        layout = fixedLayout(bytes);
    if (!layout) {
        result.refusal = "Bitmap refused: the file is too short to be a bitmap.";
        return result;
    }
    const Layout& l = *layout;
    // Width and height are int64, so the product cannot overflow. 20000 x 20000 = 4e8 is over 2^28
    // even though each side is allowed.
    if (l.width > kMaxBitmapSide || l.height > kMaxBitmapSide || l.width * l.height > kMaxBitmapPixels) {
        result.refusal = refusedLarger(l.width, l.height);
        return result;
    }
    // Width 10, stride 12, 3 rows and pixels at 1078 need 1078 + 2 * 12 + 10 = 1112 bytes. With no
    // rows or no columns, only the offset must lie within the file.
    const std::size_t rows = static_cast<std::size_t>(l.height);
    const std::size_t width = static_cast<std::size_t>(l.width);
    // The last row needs only its pixels, not its padding.
    const std::size_t needed =
        rows == 0 || width == 0 ? l.pixelOffset : l.pixelOffset + (rows - 1) * l.rowStride + width;
    if (needed > bytes.size()) {
        result.refusal = "Bitmap refused: the header declares more pixel data than the file holds.";
        return result;
    }

    std::array<PaletteEntry, 256> palette{};
    std::size_t entries = 0;
    for (; entries < l.paletteEntries; ++entries) {
        const std::size_t at = l.paletteOffset + 4 * entries;
        if (at + 3 > bytes.size())
            break;
        // Each stored entry's first three bytes go into the entry in reverse order, and its spare
        // byte is not needed. An entry running past the end stops the loop, leaving the rest zero
        // and entries counting only those read.
        palette[entries] = {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    // The view holds the span, so bytes must outlive the result.
    result.view.emplace(bytes, static_cast<int>(l.width), static_cast<int>(l.height), l.pixelOffset,
                        l.rowStride, l.topDown, palette, l.paletteOffset, entries);
    return result;
}

BmpDecoding decodeBmp(std::span<const std::uint8_t> bytes) {
    BmpDecoding result;
    const BmpCheck check = checkBmp(bytes);
    if (!check.view) {
        result.refusal = check.refusal;
        return result;
    }
    const BmpView& view = *check.view;
    BmpImage image;
    image.width = view.width();
    image.height = view.height();
    image.palette = view.palette();
    const std::size_t width = static_cast<std::size_t>(view.width());
    image.pixels.resize(width * static_cast<std::size_t>(view.height()));
    // view.row maps top-first y to the file's row order, so bottom-up files come out top first.
    // Each row's padding is dropped.
    for (int y = 0; y < view.height(); ++y)
        std::copy_n(view.row(y), width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y * width));
    result.image = std::move(image);
    return result;
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    // A folder or a device has no length to read; it counts as missing.
    std::error_code ignored;
    // With an error code this gives false on failure instead of throwing.
    if (!std::filesystem::is_regular_file(path, ignored))
        return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    // One read of the size the file has; a file that shrinks meanwhile keeps what was read.
    const std::streamoff size = in.tellg();
    // An empty file, or a tellg that failed with -1, gives nothing.
    if (size <= 0)
        return {};
    std::vector<std::uint8_t> bytes;
    assignLarge(bytes, static_cast<std::size_t>(size), std::uint8_t{0});
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace varnock
