/*
 * Creates, loads, saves, edits and previews a landclass bitmap: an 8-bit paletted picture whose
 * pixel bytes are land type numbers. A LandclassBitmap keeps two things. The whole file image
 * holds the header and palette, with pixels bottom row first. The cells hold the pixels top row
 * first for editing. decodeLandclass fills the cells from the image, and encodeLandclass writes
 * them back over a copy of it. A bitmap is created from a blank template or loaded from
 * textures.bmp; clickLandclass then paints cells or shows a texture preview for the type under the
 * click, and saveLandclassCommand writes the result.
 */
#include "generator/terrain/landclass.h"

#include "generator/model/bmp_file.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"
#include "generator/terrain/elevation_mesh.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace varnock {

namespace {

// The palette starts right after the header. 256 four-byte entries end at kPixelOffset.
constexpr std::size_t kPaletteOffset = 54;
constexpr std::size_t kPixelOffset = 1078;
constexpr std::uint8_t kTransparent = 254;

// File entries are stored blue, green, red, plus one unused byte. Entries that lie past the end of
// the image stay black.
std::array<PaletteEntry, 256> paletteOf(std::span<const std::uint8_t> image) {
    std::array<PaletteEntry, 256> palette{};
    for (std::size_t c = 0; c < 256; ++c) {
        const std::size_t at = kPaletteOffset + 4 * c;
        if (at + 2 < image.size())
            palette[c] = {image[at + 2], image[at + 1], image[at]};
    }
    return palette;
}

void put16(std::vector<std::uint8_t>& image, std::size_t at, int value) {
    image[at] = static_cast<std::uint8_t>(value & 0xFF);
    image[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::string landclassFile(const TerrainJob& job) {
    return job.projectFile("textures.bmp");
}

std::string sizeText(const LandclassBitmap& b) {
    return "(Pixel size " + formatNumber(b.width) + ", " + formatNumber(b.height) + " )";
}

} // namespace

// Gives 256 pixels per 3.75° east-west and 256 per 2.8125° north-south, then rounds up to the size
// bitmapSizeError accepts. For example, a width of 34 becomes 36 and a height of 91 becomes 92.
std::pair<int, int> newLandclassSize(const GeoBounds& bounds) {
    auto w = static_cast<int>(Int(256 * bounds.sizeX / 3.75));
    auto h = static_cast<int>(Int(256 * bounds.sizeY / 2.8125));
    if (w % 4 != 0)
        w = (w / 4 + 1) * 4;
    if (h % 2 != 0)
        h = (h / 2 + 1) * 2;
    return {w, h};
}

// Every cell starts as 254. The image is the pixel count plus 2000 bytes, which is always more
// than 1078 + w × h. The template's header and palette are copied over its start, and the size
// fields are patched so that bitmapFileSize reads back w and h.
std::optional<LandclassBitmap> newLandclass(const GeoBounds& bounds, std::span<const std::uint8_t> templateBytes) {
    const auto [w, h] = newLandclassSize(bounds);
    // A size of nothing or beyond the 16-bit header fields cannot be written as a bitmap.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535 || templateBytes.size() < kPixelOffset)
        return std::nullopt;
    LandclassBitmap b;
    b.width = w;
    b.height = h;
    b.cells.assign(std::size_t(w) * std::size_t(h), kTransparent);
    b.image.assign(std::size_t(w) * std::size_t(h) + 2000, 0);
    std::copy_n(templateBytes.begin(), std::min(templateBytes.size(), b.image.size()), b.image.begin());
    put16(b.image, 18, w);
    put16(b.image, 22, h);
    b.palette = paletteOf(b.image);
    return b;
}

// Because the width is a multiple of 4, each 8-bit row holds exactly w bytes with no padding. That
// is why rows are taken at w-byte steps and flipped so that cell row 0 is the top.
LandclassDecoding decodeLandclass(std::span<const std::uint8_t> bytes) {
    const auto size = bitmapFileSize(bytes);
    if (!size || bytes.empty())
        return {std::nullopt, "Landclass file not found!"};
    const auto [w, h] = *size;
    if (auto error = bitmapSizeError(w, h))
        return {std::nullopt, *error};
    if (w == 0 || h == 0)
        return {std::nullopt, " ********* Landclass bitmap holds no pixels **********"};
    LandclassBitmap b;
    b.width = w;
    b.height = h;
    b.image.assign(bytes.begin(), bytes.end());
    // Cells the file does not hold read as 0, and SAVE has room for every one of them.
    b.image.resize(std::max(b.image.size(), kPixelOffset + std::size_t(w) * std::size_t(h)), 0);
    b.cells.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(b.image.begin() + std::ptrdiff_t(kPixelOffset + std::size_t(h - 1 - y) * std::size_t(w)), w,
                    b.cells.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(w)));
    b.palette = paletteOf(b.image);
    return {std::move(b), {}};
}

// This is the inverse of decodeLandclass. The header and palette come unchanged from the stored
// image, and only the pixel area is rewritten from the cells.
std::vector<std::uint8_t> encodeLandclass(const LandclassBitmap& b) {
    std::vector<std::uint8_t> image = b.image;
    image.resize(std::max(image.size(), kPixelOffset + b.cells.size()), 0);
    for (int y = 0; y < b.height; ++y)
        std::copy_n(b.cells.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(b.width)), b.width,
                    image.begin() + std::ptrdiff_t(kPixelOffset + std::size_t(b.height - 1 - y) * std::size_t(b.width)));
    return image;
}

// newLandclass refuses for two reasons, told apart here: a template shorter than 1078 bytes is
// reported as missing, and anything else as a size that is zero or above 65535.
bool newLandclassCommand(const GeoBounds& bounds, LandclassBitmap& bitmap, Reporter& reporter) {
    reporter.print("    Loading landclass bitmap....");
    const std::vector<std::uint8_t> bytes = readFileBytes(nativePath(kBlankLandclassTemplate));
    auto made = newLandclass(bounds, bytes);
    if (!made) {
        const std::string message = bytes.size() < kPixelOffset
                                        ? std::string("Landclass template not found: ") + kBlankLandclassTemplate
                                        : " ********* Landclass size error: SIZE (DEGREES) of the landclass **********";
        reporter.status(message);
        return false;
    }
    bitmap = std::move(*made);
    reporter.status(" New landclass bitmap created. " + sizeText(bitmap));
    return true;
}

bool loadLandclassCommand(const TerrainJob& job, LandclassBitmap& bitmap, Reporter& reporter) {
    reporter.print("    Loading landclass bitmap....");
    const std::vector<std::uint8_t> bytes = readFileBytes(nativePath(landclassFile(job)));
    LandclassDecoding decoded = decodeLandclass(bytes);
    if (!decoded.bitmap) {
        reporter.status(decoded.refusal);
        return false;
    }
    // Progress lines only; the decode has already finished. A height of 1200 prints 500 and 1000.
    for (int y = 500; y < decoded.bitmap->height; y += 500)
        reporter.print("            Reading line " + formatNumber(y));
    bitmap = std::move(*decoded.bitmap);
    reporter.status(" Landclass bitmap loaded. " + sizeText(bitmap));
    return true;
}

bool saveLandclassCommand(const TerrainJob& job, const LandclassBitmap& bitmap, Reporter& reporter) {
    reporter.print("    Saving landclass bitmap....");
    if (bitmap.empty()) {
        reporter.status("**** No landclass bitmap to save");
        return false;
    }
    for (int y = 500; y < bitmap.height; y += 500)
        reporter.print("            Writing line " + formatNumber(y));
    const std::vector<std::uint8_t> image = encodeLandclass(bitmap);
    const std::string name = landclassFile(job);
    if (!writeTerrainFile(name, std::string(image.begin(), image.end()), reporter))
        return false;
    reporter.status(" Landclass bitmap data saved to " + name);
    reporter.print("              Landclass bitmap saved.");
    return true;
}

// The table is built once, on first call. Types 123–129 and 131–138 map to themselves, and any
// type not in the table gets texture 0.
int previewTexture(int type) {
    static const std::map<int, int> table = [] {
        std::map<int, int> t{
            {0, 0},     {1, 31},    {3, 24},    {4, 26},    {6, 28},    {7, 9},     {8, 2},     {9, 13},
            {10, 6},    {11, 3},    {16, 51},   {17, 14},   {19, 25},   {20, 24},   {21, 22},   {22, 24},
            {27, 24},   {28, 60},   {29, 21},   {30, 8},    {31, 8},    {32, 11},   {33, 19},   {34, 20},
            {35, 4},    {36, 8},    {37, 5},    {38, 5},    {40, 9},    {41, 52},   {42, 52},   {43, 58},
            {44, 17},   {45, 18},   {46, 51},   {47, 51},   {48, 11},   {50, 2},    {51, 3},    {52, 50},
            {53, 13},   {55, 25},   {56, 25},   {57, 25},   {58, 11},   {59, 50},   {62, 24},   {63, 14},
            {64, 3},    {69, 55},   {76, 5},    {89, 11},   {90, 59},   {91, 11},   {92, 8},    {93, 5},
            {94, 10},   {100, 0},   {101, 29},  {102, 30},  {103, 31},  {104, 32},  {105, 33},  {106, 34},
            {107, 35},  {108, 36},  {109, 37},  {110, 38},  {111, 39},  {112, 40},  {113, 41},  {114, 38},
            {115, 39},  {116, 39},  {117, 45},  {118, 46},  {119, 47},  {120, 48},  {121, 49},  {122, 1},
            {130, 56},  {139, 131}, {140, 131}, {141, 56},  {142, 1},
        };
        for (int k = 123; k <= 129; ++k)
            t[k] = k;
        for (int k = 131; k <= 138; ++k)
            t[k] = k;
        return t;
    }();
    const auto found = table.find(type);
    return found == table.end() ? 0 : found->second;
}

// The texture number is padded to three digits, so 7 gives "007b2su1.bmp".
std::string previewFileName(int texture) {
    char name[32];
    std::snprintf(name, sizeof name, "%03db2su1.bmp", texture);
    return name;
}

// Draws at most 256 × 256 points in stored row order, with no flip, spaced 10 apart with pen width
// 10. A short file stops at its last, possibly partial, row.
void drawTexturePreview(Canvas& canvas, std::span<const std::uint8_t> bytes) {
    const std::array<PaletteEntry, 256> palette = paletteOf(bytes);
    std::vector<PackedColour> row;
    for (int y = 0; y < 256; ++y) {
        const std::size_t start = kPixelOffset + std::size_t(y) * 256;
        if (start >= bytes.size())
            break;
        const std::size_t n = std::min<std::size_t>(256, bytes.size() - start);
        row.resize(n);
        for (std::size_t x = 0; x < n; ++x) {
            const PaletteEntry& e = palette[bytes[start + x]];
            row[x] = pack({e.red, e.green, e.blue});
        }
        canvas.pointRow(10.0 * y, 0, 10, row, 10);
    }
}

// Longitude and latitude map linearly onto pixels. For example, with west 39, east 40 and width
// 80, longitude 39.5 gives x = 40; y counts down from north. The range check keeps both
// coordinates within 0..size − 1 before they index cells.
LandclassClick clickLandclass(LandclassBitmap& b, const GeoBounds& bounds, double latitude, double longitude,
                              const LandclassBrush& brush, Canvas& canvas, const std::string& statusLine,
                              Reporter& reporter) {
    const double x = b.width * (longitude - bounds.west()) / (bounds.east() - bounds.west());
    const double y = b.height * (bounds.north() - latitude) / (bounds.north() - bounds.south());
    // Also refuses the NaN of bounds of no size.
    if (b.empty() || !(x >= 0 && x <= b.width - 1 && y >= 0 && y <= b.height - 1)) {
        reporter.status("Not on LWM/VTP map - check bounds.");
        return LandclassClick::Outside;
    }
    const int cx = static_cast<int>(Int(x)), cy = static_cast<int>(Int(y));
    if (brush.drawLc) {
        // The brush paints a square of side 2r + 1 clipped to the bitmap: size 1 paints one cell
        // and size 3 paints 5 × 5. The type is rounded and held to 0..255.
        const int r = std::max(0, static_cast<int>(Int(brush.size - 1)));
        const auto type = static_cast<std::uint8_t>(std::clamp(R(brush.type), 0.0, 255.0));
        for (int j = std::max(0, cy - r); j <= std::min(b.height - 1, cy + r); ++j)
            for (int i = std::max(0, cx - r); i <= std::min(b.width - 1, cx + r); ++i)
                b.at(i, j) = type;
        reporter.status("Clicked at " + formatNumber(cx) + ", " + formatNumber(cy) + "        Lat,long: " +
                        formatNumber(latitude) + ", " + formatNumber(longitude));
        return LandclassClick::Painted;
    }
    // In preview mode, the type under the click chooses a texture file. If that file is missing,
    // the caller's status line is shown with "File not found!" added.
    const int type = b.at(cx, cy);
    const std::string name = previewFileName(previewTexture(type));
    const std::vector<std::uint8_t> bytes =
        readFileBytes(nativePath(std::string(kPreviewTextureFolder) + "\\" + name));
    if (bytes.empty()) {
        reporter.status(statusLine + "    File not found!");
        return LandclassClick::PreviewMissing;
    }
    reporter.status(" Landclass type: " + formatNumber(type) + "   (file name " + name + ")");
    drawTexturePreview(canvas, bytes);
    return LandclassClick::Previewed;
}

} // namespace varnock
