/*
 * Builds the table of files a store is saved to and loaded from, each entry pairing a name suffix
 * with an encoder, a checker given the bytes and the store's capacity, and a decoder. Per-index
 * arrays are stored as fixed-width little-endian integers, one per index 0 to capacity, or as
 * tagged optional numbers; the palette, the LOD8 cell list and the counts have layouts of their
 * own. Decoders do no checking, so a file's check must accept its bytes before its decode runs,
 * and the variables decoder, listed last, sets the cell count on the entries the cell list file
 * placed.
 */
#include "generator/mapfiles/map_files.h"

#include "generator/mapfiles/tagged_value.h"
#include "generator/model/byte_stream.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varnock {

namespace {

// 256 colour groups of four bytes plus the empty group for index 256, which makes 1028 bytes.
constexpr int kPaletteGroups = 257;
// Eleven tagged slots: the first six hold counts and the rest are written empty.
constexpr int kVariables = 11;

// Indexes run from 0 to capacity inclusive, so capacity 10000 means 10001 entries.
std::size_t entries(int capacity) {
    return static_cast<std::size_t>(capacity) + 1;
}

// The writer is chosen by the element's size, so one-byte, two-byte and four-byte arrays each keep
// their width on disk.
template <typename T> void put(ByteWriter& out, T v) {
    if constexpr (sizeof(T) == 1)
        out.u8(static_cast<std::uint8_t>(v));
    else if constexpr (sizeof(T) == 2)
        out.i16(static_cast<std::int16_t>(v));
    else
        out.i32(static_cast<std::int32_t>(v));
}

// Little-endian element k of checked bytes.
template <typename T> T element(std::string_view bytes, std::size_t k) {
    // Bytes are gathered low byte first; two-byte values pass through uint16_t so that FF FF comes
    // back as -1 for int16_t.
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < sizeof(T); ++b)
        v |= std::uint32_t{static_cast<unsigned char>(bytes[k * sizeof(T) + b])} << (8 * b);
    if constexpr (sizeof(T) == 1)
        return static_cast<T>(v);
    else if constexpr (sizeof(T) == 2)
        return static_cast<T>(static_cast<std::uint16_t>(v));
    else
        return static_cast<T>(v);
}

template <typename T, typename Allocator> std::string encodeFixed(const std::vector<T, Allocator>& array) {
    ByteWriter out;
    out.reserve(array.size() * sizeof(T));
    for (T v : array)
        put(out, v);
    return out.take();
}

// A fixed-width file holds exactly one element per index of the store.
template <typename T> bool checkFixed(std::string_view bytes, int capacity) {
    // Example: capacity 10000 with int16_t needs exactly 20002 bytes.
    return bytes.size() == entries(capacity) * sizeof(T);
}

// Reads one element per array slot with no bounds test on bytes, relying on checkFixed having
// accepted them.
template <typename T, typename Allocator> void decodeFixed(std::string_view bytes, std::vector<T, Allocator>& array) {
    for (std::size_t k = 0; k < array.size(); ++k)
        array[k] = element<T>(bytes, k);
}

template <typename Array> std::string encodeOptional(const Array& array) {
    ByteWriter out;
    // Four bytes per entry is only a reservation; the tagged writer decides each entry's length.
    out.reserve(array.size() * 4);
    for (const std::optional<double> v : array)
        writeTaggedNumber(out, v);
    return out.take();
}

// An optional number: empty or a number of any width; a text or an unknown type is no number.
std::optional<std::optional<double>> readOptionalNumber(ByteReader& in) {
    const auto v = readTagged(in);
    if (!v || v->type == TaggedType::Text)
        return std::nullopt;
    if (v->type == TaggedType::Empty)
        return std::optional<double>{};
    return std::optional<double>{v->number};
}

// Exactly `count` optional numbers and nothing after them.
bool checkOptionals(std::string_view bytes, std::size_t count) {
    ByteReader in(bytes);
    for (std::size_t k = 0; k < count; ++k)
        if (!readOptionalNumber(in))
            return false;
    // Any bytes left after the count make the check fail.
    return in.atEnd();
}

template <typename Out> void decodeOptionals(std::string_view bytes, Out& out) {
    ByteReader in(bytes);
    // Dereferences each result without testing it, so checkOptionals must have passed for these
    // bytes first.
    for (auto&& v : out)
        v = *readOptionalNumber(in);
}

std::string encodePalette(const MapPointStore& store) {
    ByteWriter out;
    for (const PaletteEntry& p : store.palette) {
        // Each colour is written as red, green, blue and a zero byte.
        out.u8(p.red);
        out.u8(p.green);
        out.u8(p.blue);
        out.u8(0);
    }
    // Index 256 has no colour of its own; its group is written empty.
    for (int k = 0; k < 4; ++k)
        out.u8(0);
    return out.take();
}

bool checkPalette(std::string_view bytes, int) {
    return bytes.size() == kPaletteGroups * 4;
}

void decodePalette(std::string_view bytes, MapPointStore& into) {
    // Only the first three bytes of each group are read; the fourth bytes and group 256 are passed
    // over.
    for (std::size_t k = 0; k < into.palette.size(); ++k)
        into.palette[k] = {element<std::uint8_t>(bytes, 4 * k), element<std::uint8_t>(bytes, 4 * k + 1),
                           element<std::uint8_t>(bytes, 4 * k + 2)};
}

std::string encodeCellList(const MapPointStore& store) {
    ByteWriter out;
    for (double v : store.n8.entries())
        writeTaggedNumber(out, v);
    return out.take();
}

bool checkCellList(std::string_view bytes, int) {
    return checkOptionals(bytes, Lod8CellList::kEntries);
}

// The entries go in with no count; the variables, read last, give it.
void decodeCellList(std::string_view bytes, MapPointStore& into) {
    std::vector<std::optional<double>> read(Lod8CellList::kEntries);
    decodeOptionals(bytes, read);
    std::vector<double> values;
    for (const auto& v : read)
        values.push_back(v.value_or(-1));
    into.n8.restore(values, 0);
}

std::string encodeVariables(const MapPointStore& store) {
    const StoreVariables v = store.variables();
    ByteWriter out;
    writeTagged(out, TaggedType::Int32, v.lastIndex);
    writeTagged(out, TaggedType::Int32, v.readInCount);
    writeTagged(out, TaggedType::Int16, v.lod8CellCount);
    writeTagged(out, TaggedType::Byte, v.noVtpColour);
    writeTagged(out, TaggedType::Byte, v.stopPointColour);
    writeTagged(out, TaggedType::Int32, v.vtpPointCount);
    // Slots 6 to 10 are written empty, which makes eleven in all.
    for (int k = 6; k < kVariables; ++k)
        writeTagged(out, TaggedType::Empty);
    return out.take();
}

bool wholeNumber(const std::optional<double>& v) {
    // True only for a present value that survives a round trip through int32_t; 3.5 gives 3 and is
    // refused, and so is an empty slot.
    return v && *v == static_cast<double>(static_cast<std::int32_t>(*v));
}

// The counts of a variables file, when they suit a store of the given capacity: N and the
// read-in count within the arrays, fill points (above the read-in count) not before line points,
// and no more LOD8 cells than the list holds.
std::optional<StoreVariables> readVariables(std::string_view bytes, int capacity) {
    if (!checkOptionals(bytes, kVariables))
        return std::nullopt;
    std::array<std::optional<double>, kVariables> values;
    decodeOptionals(bytes, values);
    // N, the read-in count, the cell count and the VTP point count must be whole numbers.
    for (int k : {0, 1, 2, 5})
        if (!wholeNumber(values[static_cast<std::size_t>(k)]))
            return std::nullopt;
    StoreVariables v;
    v.lastIndex = static_cast<std::int32_t>(*values[0]);
    v.readInCount = static_cast<std::int32_t>(*values[1]);
    v.lod8CellCount = static_cast<std::int32_t>(*values[2]);
    v.vtpPointCount = static_cast<std::int32_t>(*values[5]);
    // Example: with capacity 10000, N 10001 is refused, and so is a read-in count above N or a
    // cell count above Lod8CellList::kEntries.
    if (v.lastIndex < 0 || v.lastIndex > capacity || v.readInCount < 0 || v.readInCount > v.lastIndex ||
        v.lod8CellCount < 0 || v.lod8CellCount > Lod8CellList::kEntries)
        return std::nullopt;
    return v;
}

bool checkVariables(std::string_view bytes, int capacity) {
    return readVariables(bytes, capacity).has_value();
}

void decodeVariables(std::string_view bytes, MapPointStore& into) {
    // Dereferences the parse without testing it, so checkVariables must have accepted these bytes
    // for the same capacity.
    const StoreVariables v = *readVariables(bytes, into.capacity());
    into.restoreVariables(v);
    // The current entries, placed by the cell list file, are copied and handed back unchanged,
    // with only the count taken from the variables file.
    const auto& e = into.n8.entries();
    into.n8.restore(std::vector<double>(e.begin(), e.end()), v.lod8CellCount);
}

} // namespace

const std::array<MapFile, kMapFileCount>& mapFiles() {
    // Built once on first use; fill_right and tag are checked for one tagged optional number per
    // index from 0 to capacity.
    static const std::array<MapFile, kMapFileCount> files{{
        {"_n8x.map", [](const MapPointStore& s) { return encodeFixed(s.n8x); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.n8x); }},
        {"_n8y.map", [](const MapPointStore& s) { return encodeFixed(s.n8y); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.n8y); }},
        {"_n13x.map", [](const MapPointStore& s) { return encodeFixed(s.n13x); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.n13x); }},
        {"_n13y.map", [](const MapPointStore& s) { return encodeFixed(s.n13y); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.n13y); }},
        {"_x13.map", [](const MapPointStore& s) { return encodeFixed(s.x13); }, checkFixed<std::uint8_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.x13); }},
        {"_y13.map", [](const MapPointStore& s) { return encodeFixed(s.y13); }, checkFixed<std::uint8_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.y13); }},
        {"_grp13.map", [](const MapPointStore& s) { return encodeFixed(s.grp13); }, checkFixed<std::int32_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.grp13); }},
        {"_px.map", [](const MapPointStore& s) { return encodeFixed(s.px); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.px); }},
        {"_py.map", [](const MapPointStore& s) { return encodeFixed(s.py); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.py); }},
        {"_fill_right.map", [](const MapPointStore& s) { return encodeOptional(s.fill_right); },
         [](std::string_view b, int c) { return checkOptionals(b, entries(c)); },
         [](std::string_view b, MapPointStore& s) { decodeOptionals(b, s.fill_right); }},
        {"_type.map", [](const MapPointStore& s) { return encodeFixed(s.type); }, checkFixed<std::int16_t>,
         [](std::string_view b, MapPointStore& s) { decodeFixed(b, s.type); }},
        {"_tag.map", [](const MapPointStore& s) { return encodeOptional(s.tag); },
         [](std::string_view b, int c) { return checkOptionals(b, entries(c)); },
         [](std::string_view b, MapPointStore& s) { decodeOptionals(b, s.tag); }},
        {"_palette.map", encodePalette, checkPalette, decodePalette},
        {"_n8.map", encodeCellList, checkCellList, decodeCellList},
        {"_variables.map", encodeVariables, checkVariables, decodeVariables},
    }};
    return files;
}

std::filesystem::path mapFilePath(const std::filesystem::path& base, std::string_view suffix) {
    // The suffix is appended to the last name rather than added as a path element: "maps/uk" and
    // "_n8x.map" give "maps/uk_n8x.map".
    std::filesystem::path p = base;
    p += std::string(suffix);
    return p;
}

} // namespace varnock
