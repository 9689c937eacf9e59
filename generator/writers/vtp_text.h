#pragma once

#include "generator/model/number_format.h"

#include <charconv>
#include <string>
#include <string_view>

namespace varnock {

// The VTP source is one text built in memory; every line of it ends with CR LF.
inline constexpr std::string_view kEol = "\r\n";

inline void appendLine(std::string& out, std::string_view text = {}) {
    out += text;
    out += kEol;
}

// Numbers in the general number format: a blank before a number that is not negative, which is
// why the file reads "VTPTextureId  0, 0" with two blanks.
inline std::string num(double v) {
    return formatNumber(v);
}
inline std::string trimmedNum(double v) {
    return formatNumberTrimmed(v);
}

// The general number format of a whole number, appended. Points make up nearly all of a large
// file, so they are written without the real-number formatting, which gives the same digits.
inline void appendNum(std::string& out, int v) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    if (v >= 0)
        out += ' ';
    out.append(digits, end);
}

} // namespace varnock
