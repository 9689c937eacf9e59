#include "generator/writers/vtp_line_types.h"

namespace varnock {

namespace {

bool allFieldsPresent(std::string_view record) {
    const RecordFields f = splitRecord(record);
    for (const auto& field : f.fields)
        if (!field)
            return false;
    return true;
}

} // namespace

VtpLineTypes::VtpLineTypes(const LineTypeTable& table, LineType& current)
    : table_(table), current_(current), complete_(LineTypeTable::kRows) {
    for (int r = 0; r < LineTypeTable::kRows; ++r) {
        if (!allFieldsPresent(recordToParse(table, r)))
            continue;
        LineType t;
        parseRow(table, r, t);
        complete_[static_cast<std::size_t>(r)] = t;
    }
}

void VtpLineTypes::read(int row) {
    // Rows outside the table read row 0, as parsing them would.
    const int r = row >= 0 && row < LineTypeTable::kRows ? row : 0;
    if (complete_[static_cast<std::size_t>(r)]) {
        pending_ = r;
        return;
    }
    parseRow(table_, row, current());
}

LineType& VtpLineTypes::current() {
    if (pending_) {
        // Parsing leaves this flag alone; it belongs to the last target asked for.
        const bool noReduction = current_.bridgeNoReduction;
        current_ = *complete_[static_cast<std::size_t>(*pending_)];
        current_.bridgeNoReduction = noReduction;
        pending_.reset();
        settled_ = true;
    }
    // The bridge flag is left out: the writer never reads it, it only carries it to the end.
    if (!settled_)
        startUsed_ = true;
    return current_;
}

} // namespace varnock
