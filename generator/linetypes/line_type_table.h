#pragma once

#include "generator/linetypes/line_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varnock {

class Reporter;

// The line-type table: record 1 to 255 by colour index, 256 to 300 polygon records; record 0 is
// always empty. Stored as column 0 of the project's list file.
struct LineTypeTable {
    static constexpr int kRows = 301;
    static constexpr int kFirstPolygonRow = 256;
    std::array<std::string, kRows> records;
};

// Records the generator inserts by itself.
inline constexpr std::string_view kNoVtpRecord =
    "1050,  water, both, 50, 0, 3, 8, 2,  0,  ****** no VTP *****";
inline constexpr std::string_view kIslandRecord = "1050, water, both, 35, 0, 3, 3, 0, 0, default island";
inline constexpr std::string_view kRoadRecord = "1158, water, vtp, 35, 0, 3, 8, 1, 0, default road";

inline constexpr int kNoVtpIndex = 251;
inline constexpr int kNodeIndex = 253;
inline constexpr int kIslandIndex = 254;

// Anything shorter than a real record (ten characters) is treated as no record at all.
bool isEmptyRecord(std::string_view record);

// The start entry named before the ":" of a polygon record (the ":" within its first ten
// characters), or nothing when the record has no such prefix.
std::optional<int> polygonRecordStart(std::string_view record);

// A record without the start-entry prefix of a polygon record.
std::string_view recordBody(std::string_view record);

// The text parse reads for row r: rows outside the table read row 0, and polygon rows lose their
// start-entry prefix so the type field is the texture, not the entry index.
std::string_view recordToParse(const LineTypeTable& table, int r);

// Parses record r into current.
void parseRow(const LineTypeTable& table, int r, LineType& current);

// At every read-in: the no-VTP record for 251, record 0 emptied, the island record for 254 when
// it has none.
void insertReadInDefaults(LineTypeTable& table);

// Where a colour index's lines go: the target of its record; Lwm for polygon rows, and Other
// for a negative index. An index without a record gets the default road record (or the
// island record for 254) stored. Reading a record also sets or clears current.bridgeNoReduction
// from its bridge field; a target field that no comma ends leaves the answer at current.target.
LineTarget targetOf(LineTypeTable& table, int k, LineType& current);

// " Index ", row, "---> ", record for every record that is not empty.
void listRecords(const LineTypeTable& table, Reporter& reporter);

// Parses record r and shows it on the status line.
void showLineType(const LineTypeTable& table, int r, LineType& current, Reporter& reporter);

} // namespace varnock
