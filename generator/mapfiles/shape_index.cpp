/*
 * Picks the colour index of each imported shape by comparing its type text with the parameter
 * boxes through sameType, or by counting shapes under LOAD ALL.
 */
#include "generator/mapfiles/shape_index.h"

#include "generator/mapfiles/text_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace varnock {

namespace {

std::optional<double> decimalNumber(std::string_view s) {
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

bool sameType(std::string_view a, std::string_view b) {
    a = trimLine(a);
    b = trimLine(b);
    // A shape without a type is not taken by a box left empty.
    if (a.empty() || b.empty())
        return false;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // Compares byte by byte through tolower, so texts of different length never match here and
    // fall through to the number test.
    if (std::ranges::equal(a, b, {}, lower, lower))
        return true;
    const auto x = decimalNumber(a);
    const auto y = decimalNumber(b);
    return x && y && *x == *y;
}

std::optional<int> ShapeIndexes::next(std::string_view type, int firstBox) {
    if (loadAll_)
        return taken_++ % kLoadAllIndexes + 1;
    if (firstBox < 1)
        return std::nullopt;
    // Checks six boxes at most from firstBox, stopping at kBoxes, so firstBox 7 checks P7 to P12.
    // The first box that matches wins, so a type listed twice gets the lower index.
    for (int k = firstBox; k < firstBox + 6 && k <= kBoxes; ++k) {
        if (sameType(type, parameters_[static_cast<std::size_t>(k - 1)]))
            return k;
    }
    return std::nullopt;
}

} // namespace varnock
