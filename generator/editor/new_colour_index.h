#pragma once

#include "generator/linetypes/line_type_table.h"

#include <optional>
#include <string>

namespace varnock {

// A fresh colour index made from `from`: the first index 1 to 249 without a record receives a
// copy of from's record; with an elevation given, the copy's height (the fifth field) becomes
// that value. Nothing when every index 1 to 249 has a record.
std::optional<int> newColourIndex(LineTypeTable& table, int from,
                                  std::optional<double> elevation = std::nullopt);

inline constexpr const char* kAllIndexesUsedMessage = "  All available colour indexes are used!";

} // namespace varnock
