#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace tarnbrook {

// Reads a fixed-size record of a BGL file: Record::kSize bytes at pos, handed to the record's
// constructor, which reads its fields from them in file order. Nothing when the file does not
// hold the whole record, so bytes missing from a short file never count as fields.
//
// A record whose offsets count from its own start is also given pos, to turn them into file
// positions.
template <typename Record>
std::optional<Record> readRecordAt(const BglFile& file, std::uint64_t pos) {
    std::array<std::uint8_t, Record::kSize> bytes{};
    if (file.readAt(pos, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    ByteReader in(bytes);
    if constexpr (std::is_constructible_v<Record, ByteReader&, std::uint32_t>)
        return Record(in, static_cast<std::uint32_t>(pos));
    else
        return Record(in);
}

} // namespace tarnbrook
