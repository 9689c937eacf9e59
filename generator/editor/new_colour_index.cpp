#include "generator/editor/new_colour_index.h"

#include "generator/model/number_format.h"

namespace varnock {

namespace {

// The record with field k (1 to 9, the text before the k-th comma) replaced; unchanged when the
// record has fewer fields.
std::string withField(const std::string& record, int k, const std::string& text) {
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) {
        const std::size_t comma = record.find(',', start);
        if (comma == std::string::npos)
            return record;
        start = comma + 1;
    }
    const std::size_t end = record.find(',', start);
    if (end == std::string::npos)
        return record;
    return record.substr(0, start) + text + record.substr(end);
}

} // namespace

std::optional<int> newColourIndex(LineTypeTable& table, int from, std::optional<double> elevation) {
    for (int n = 1; n <= 249; ++n) {
        if (!isEmptyRecord(table.records[n]))
            continue;
        std::string record = table.records[static_cast<std::size_t>(from & 0xff)];
        if (elevation)
            record = withField(record, 5, formatNumber(*elevation));
        table.records[n] = record;
        return n;
    }
    return std::nullopt;
}

} // namespace varnock
