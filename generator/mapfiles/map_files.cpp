#include "generator/mapfiles/map_files.h"

#include "generator/mapfiles/tagged_value.h"
#include "generator/model/byte_stream.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varnock {

namespace {

constexpr int kPaletteGroups = 257;
constexpr int kVariables = 11;

template <typename T> void put(ByteWriter& out, T v) {
    if constexpr (sizeof(T) == 1)
        out.u8(static_cast<std::uint8_t>(v));
    else if constexpr (sizeof(T) == 2)
        out.i16(static_cast<std::int16_t>(v));
    else
        out.i32(static_cast<std::int32_t>(v));
}

template <typename T> bool get(ByteReader& in, T& v) {
    if constexpr (sizeof(T) == 1) {
        std::uint8_t x = 0;
        const bool ok = in.u8(x);
        v = static_cast<T>(x);
        return ok;
    } else if constexpr (sizeof(T) == 2) {
        std::int16_t x = 0;
        const bool ok = in.i16(x);
        v = static_cast<T>(x);
        return ok;
    } else {
        std::int32_t x = 0;
        const bool ok = in.i32(x);
        v = static_cast<T>(x);
        return ok;
    }
}

template <typename T> std::string encodeFixed(const std::vector<T>& array) {
    ByteWriter out;
    out.reserve(array.size() * sizeof(T));
    for (T v : array)
        put(out, v);
    return out.take();
}

// A fixed-width file holds exactly one element per index of the store.
template <typename T> bool decodeFixed(std::string_view bytes, std::vector<T>& array) {
    if (bytes.size() != array.size() * sizeof(T))
        return false;
    ByteReader in(bytes);
    for (T& v : array)
        get(in, v); // the length was checked, so every read finds its bytes
    return true;
}

std::string encodeOptional(const std::vector<std::optional<double>>& array) {
    ByteWriter out;
    out.reserve(array.size() * 4);
    for (const auto& v : array)
        writeTaggedNumber(out, v);
    return out.take();
}

std::optional<std::optional<double>> readOptionalNumber(ByteReader& in) {
    const auto v = readTagged(in);
    if (!v || v->type == TaggedType::Text)
        return std::nullopt;
    if (v->type == TaggedType::Empty)
        return std::optional<double>{};
    return std::optional<double>{v->number};
}

bool decodeOptional(std::string_view bytes, std::vector<std::optional<double>>& array) {
    ByteReader in(bytes);
    for (auto& v : array) {
        const auto read = readOptionalNumber(in);
        if (!read)
            return false;
        v = *read;
    }
    return in.atEnd();
}

std::string encodePalette(const MapPointStore& store) {
    ByteWriter out;
    for (const PaletteEntry& p : store.palette) {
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

bool decodePalette(std::string_view bytes, MapPointStore& into) {
    if (bytes.size() != kPaletteGroups * 4)
        return false;
    ByteReader in(bytes);
    std::uint8_t unused = 0;
    // The length was checked, so every read below finds its byte.
    for (PaletteEntry& p : into.palette) {
        in.u8(p.red);
        in.u8(p.green);
        in.u8(p.blue);
        in.u8(unused);
    }
    return true;
}

std::string encodeCellList(const MapPointStore& store) {
    ByteWriter out;
    for (double v : store.n8.entries())
        writeTaggedNumber(out, v);
    return out.take();
}

// The entries go in with no count; the variables, read last, give it.
bool decodeCellList(std::string_view bytes, MapPointStore& into) {
    ByteReader in(bytes);
    std::vector<double> entries;
    entries.reserve(Lod8CellList::kEntries);
    for (int k = 0; k < Lod8CellList::kEntries; ++k) {
        const auto v = readOptionalNumber(in);
        if (!v)
            return false;
        entries.push_back(v->value_or(-1));
    }
    if (!in.atEnd())
        return false;
    into.n8.restore(entries, 0);
    return true;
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
    for (int k = 6; k < kVariables; ++k)
        writeTagged(out, TaggedType::Empty);
    return out.take();
}

bool wholeNumber(const std::optional<double>& v) {
    return v && *v == static_cast<double>(static_cast<std::int32_t>(*v));
}

bool decodeVariables(std::string_view bytes, MapPointStore& into) {
    ByteReader in(bytes);
    std::array<std::optional<double>, kVariables> values;
    for (auto& value : values) {
        const auto v = readOptionalNumber(in);
        if (!v)
            return false;
        value = *v;
    }
    if (!in.atEnd())
        return false;
    for (int k : {0, 1, 2, 5})
        if (!wholeNumber(values[static_cast<std::size_t>(k)]))
            return false;
    StoreVariables v;
    v.lastIndex = static_cast<std::int32_t>(*values[0]);
    v.readInCount = static_cast<std::int32_t>(*values[1]);
    v.lod8CellCount = static_cast<std::int32_t>(*values[2]);
    v.vtpPointCount = static_cast<std::int32_t>(*values[5]);
    // Fill points lie above the read-in count, so it can never exceed N; nor can the LOD8 cell
    // list count more entries than it has.
    if (v.readInCount > v.lastIndex || v.lod8CellCount < 0 || v.lod8CellCount > Lod8CellList::kEntries)
        return false;
    if (!into.restoreVariables(v))
        return false;
    const auto& e = into.n8.entries();
    into.n8.restore(std::vector<double>(e.begin(), e.end()), v.lod8CellCount);
    return true;
}

} // namespace

const std::array<MapFile, kMapFileCount>& mapFiles() {
    static const std::array<MapFile, kMapFileCount> files{{
        {"_n8x.map", [](const MapPointStore& s) { return encodeFixed(s.n8x); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.n8x); }},
        {"_n8y.map", [](const MapPointStore& s) { return encodeFixed(s.n8y); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.n8y); }},
        {"_n13x.map", [](const MapPointStore& s) { return encodeFixed(s.n13x); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.n13x); }},
        {"_n13y.map", [](const MapPointStore& s) { return encodeFixed(s.n13y); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.n13y); }},
        {"_x13.map", [](const MapPointStore& s) { return encodeFixed(s.x13); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.x13); }},
        {"_y13.map", [](const MapPointStore& s) { return encodeFixed(s.y13); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.y13); }},
        {"_grp13.map", [](const MapPointStore& s) { return encodeFixed(s.grp13); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.grp13); }},
        {"_px.map", [](const MapPointStore& s) { return encodeFixed(s.px); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.px); }},
        {"_py.map", [](const MapPointStore& s) { return encodeFixed(s.py); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.py); }},
        {"_fill_right.map", [](const MapPointStore& s) { return encodeOptional(s.fill_right); },
         [](std::string_view b, MapPointStore& s) { return decodeOptional(b, s.fill_right); }},
        {"_type.map", [](const MapPointStore& s) { return encodeFixed(s.type); },
         [](std::string_view b, MapPointStore& s) { return decodeFixed(b, s.type); }},
        {"_tag.map", [](const MapPointStore& s) { return encodeOptional(s.tag); },
         [](std::string_view b, MapPointStore& s) { return decodeOptional(b, s.tag); }},
        {"_palette.map", encodePalette, decodePalette},
        {"_n8.map", encodeCellList, decodeCellList},
        {"_variables.map", encodeVariables, decodeVariables},
    }};
    return files;
}

std::filesystem::path mapFilePath(const std::filesystem::path& base, std::string_view suffix) {
    std::filesystem::path p = base;
    p += std::string(suffix);
    return p;
}

} // namespace varnock
