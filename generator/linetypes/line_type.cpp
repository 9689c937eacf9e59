/*
 * Parses line type records: a record is cut at its commas into nine trimmed fields and a comment
 * tail, and parseRecord copies each present field onto the current line type, leaving absent ones
 * as they were.
 */
#include "generator/linetypes/line_type.h"

#include "generator/model/decimal_text.h"

#include <algorithm>

namespace varnock {

std::string_view trimBlanks(std::string_view text) {
    // Only spaces are trimmed; a text of nothing but spaces gives an empty view.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

LineTarget parseLineTarget(std::string_view text) {
    // Exact, case-sensitive match, so VTP gives Other.
    if (text == "lwm")
        return LineTarget::Lwm;
    if (text == "vtp")
        return LineTarget::Vtp;
    if (text == "both")
        return LineTarget::Both;
    if (text == "area")
        return LineTarget::Area;
    return LineTarget::Other;
}

RecordFields splitRecord(std::string_view record) {
    RecordFields out;
    std::size_t pos = 0;
    for (int k = 0; k < 9; ++k) {
        const auto comma = record.find(',', pos);
        // A missing comma stops the cut: with "a, b" field 1 is a, field 2 and every later field
        // stay absent, and the comments stay empty.
        if (comma == std::string_view::npos)
            return out;
        out.fields[k] = std::string(trimBlanks(record.substr(pos, comma - pos)));
        pos = comma + 1;
    }
    out.comments = std::string(trimBlanks(record.substr(pos)));
    return out;
}

void parseRecord(std::string_view record, LineType& current) {
    const RecordFields f = splitRecord(record);
    if (f.field(1))
        current.type = leadingInteger(*f.field(1));
    if (f.field(2))
        current.land = *f.field(2) != "water";
    if (f.field(3))
        current.setTarget(*f.field(3));
    if (f.field(4))
        current.width = leadingInteger(*f.field(4));
    if (f.field(5))
        current.height = leadingInteger(*f.field(5));
    if (f.field(6))
        current.bridge = leadingInteger(*f.field(6));
    // Clamped to the 8-bit range, so 300 becomes 255 and -4 becomes 0.
    if (f.field(7))
        current.layer = std::clamp(leadingInteger(*f.field(7)), 0, 255);
    if (f.field(8))
        current.smooth = leadingInteger(*f.field(8));
    if (f.field(9))
        current.random = leadingInteger(*f.field(9));
    current.comments = f.comments;
}

} // namespace varnock
