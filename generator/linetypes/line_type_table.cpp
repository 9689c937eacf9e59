/*
 * Reads and maintains the 301-row line-type table. It finds the optional "start:" prefix of
 * polygon records, picks the text to parse for a row, fills default records at read-in and on
 * lookup, lists records, and shows one on the status line. Rows at or above kFirstPolygonRow are
 * parsed without their prefix, while the list and the status line show the stored text whole.
 * targetOf both reads and writes the table: an empty row gets a default record stored before it
 * answers.
 */
#include "generator/linetypes/line_type_table.h"

#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

namespace varnock {

bool isEmptyRecord(std::string_view record) {
    return record.size() < 10;
}

namespace {

std::optional<std::size_t> prefixColon(std::string_view record) {
    // Only the first ten characters are searched, so a colon inside a later field, as in "1045,
    // water, lwm: 1" at position 17, is no prefix.
    const auto colon = record.substr(0, 10).find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    return colon;
}

bool validRow(int r) {
    return r >= 0 && r < LineTypeTable::kRows;
}

} // namespace

std::optional<int> polygonRecordStart(std::string_view record) {
    const auto colon = prefixColon(record);
    if (!colon)
        return std::nullopt;
    // For " 1234:1045, ..." the colon is at 5, and the text " 1234" gives 1234.
    return leadingInteger(record.substr(0, *colon));
}

std::string_view recordBody(std::string_view record) {
    const auto colon = prefixColon(record);
    return colon ? record.substr(*colon + 1) : record;
}

std::string_view recordToParse(const LineTypeTable& table, int r) {
    // Out-of-range rows fall back to row 0, so the array is never indexed with r itself.
    if (!validRow(r))
        return table.records[0];
    const std::string& record = table.records[r];
    return r >= LineTypeTable::kFirstPolygonRow ? recordBody(record) : std::string_view(record);
}

void parseRow(const LineTypeTable& table, int r, LineType& current) {
    parseRecord(recordToParse(table, r), current);
}

void insertReadInDefaults(LineTypeTable& table) {
    table.records[kNoVtpIndex] = kNoVtpRecord;
    table.records[0].clear();
    if (isEmptyRecord(table.records[kIslandIndex]))
        table.records[kIslandIndex] = kIslandRecord;
}

LineTarget targetOf(LineTypeTable& table, int k, LineType& current) {
    // Any index above 255 answers Lwm before the table is indexed, whether it is a polygon row or
    // lies beyond the table; negatives answer Other.
    if (k > 255)
        return LineTarget::Lwm;
    if (k < 0)
        return LineTarget::Other;
    std::string& record = table.records[k];
    // A row under ten characters counts as unset. The default is written back so that later
    // lookups and the list see it.
    if (isEmptyRecord(record)) {
        if (k == kIslandIndex) {
            record = kIslandRecord;
            return LineTarget::Lwm;
        }
        record = kRoadRecord;
        return LineTarget::Vtp;
    }
    const RecordFields f = splitRecord(record);
    // Field 6 is the bridge field. A value of 1201 sets the flag and 1200 clears it; a record too
    // short to have the field leaves the flag as the previous lookup left it.
    if (f.field(6))
        current.bridgeNoReduction = leadingInteger(*f.field(6)) > 1200;
    return f.field(3) ? parseLineTarget(*f.field(3)) : current.target;
}

void listRecords(const LineTypeTable& table, Reporter& reporter) {
    for (int k = 0; k < LineTypeTable::kRows; ++k) {
        if (!isEmptyRecord(table.records[k]))
            reporter.diagnostic(" Index " + formatNumber(k) + "---> " + table.records[k]);
    }
}

void showLineType(const LineTypeTable& table, int r, LineType& current, Reporter& reporter) {
    parseRow(table, r, current);
    // Row 253 is still parsed, but it is shown with a fixed text instead of its record.
    if (r == kNodeIndex) {
        reporter.status("Colour index 253: Node point.");
        return;
    }
    // The status line shows the stored record with any prefix, not the text that was parsed.
    const std::string& record = table.records[validRow(r) ? r : 0];
    reporter.status("Colour index " + formatNumber(r) + ":  " + record);
}

} // namespace varnock
