#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varnock {

// Where a line type's lines go: the target field of its record, read once with the record.
// Only the four words as written count; any other text is Other.
enum class LineTarget { Lwm, Vtp, Both, Area, Other };

LineTarget parseLineTarget(std::string_view text);

// The current line type: the fields of the record parsed last. Tracing, the writers and the
// panels all read it, so a field missing from a record keeps whatever the previous record said.
struct LineType {
    int type = 0;       // VTP texture number
    bool land = false;  // anything but "water" in the second field
    LineTarget target = LineTarget::Other;
    std::string targetText; // the field as written, for the Line types panel
    int width = 0;
    int height = 0;
    int bridge = 0;
    int layer = 0; // 8-bit, 0 to 255
    int smooth = 0;
    int random = 0;
    std::string comments;
    // Set by asking a colour index's target: a bridge field above 1200 keeps every point of the
    // line. Parsing a record leaves it alone.
    bool bridgeNoReduction = false;

    void setTarget(std::string text) {
        target = parseLineTarget(text);
        targetText = std::move(text);
    }
};

// A record cut at its commas. Field k (1 to 9) is present only when a comma ends it; the
// comments are everything after the ninth comma, commas included, and empty without one.
struct RecordFields {
    std::array<std::optional<std::string>, 9> fields;
    std::string comments;

    const std::optional<std::string>& field(int k) const { return fields[k - 1]; }
};

RecordFields splitRecord(std::string_view record);

// Blanks off both ends.
std::string_view trimBlanks(std::string_view text);

// Applies every present field of the record to current.
void parseRecord(std::string_view record, LineType& current);

} // namespace varnock
