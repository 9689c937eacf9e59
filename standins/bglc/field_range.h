#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bglc {

// An error found while evaluating or packing a statement. file and line name the statement that
// is at fault when that is not the one being assembled (an EQU used further down); otherwise they
// stay empty and the current statement is blamed.
struct SourceError {
    explicit SourceError(std::string m, std::string f = {}, int l = 0)
        : message(std::move(m)), file(std::move(f)), line(l)
    {
    }
    std::string message;
    std::string file;
    int line = 0;
};

// The value as a whole number within [min, max]; anything else is an error naming the field,
// because a value that does not fit its bits must never be cut silently.
std::int64_t checkedField(double value, std::int64_t min, std::int64_t max, std::string_view what);

} // namespace bglc
