#pragma once

#include "generator/model/number_format.h"
#include "generator/model/text_out.h"

#include <charconv>
#include <string>
#include <string_view>

namespace varnock {

// Every line of the VTP source ends with CR LF. The file's text goes out through a TextOut; the
// cell identifiers and index entries gather in strings until the data is written.
inline constexpr std::string_view kEol = "\r\n";

template <typename Out> void appendLine(Out& out, std::string_view text = {}) {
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
inline char* formatNum(char* at, int v) {
    if (v >= 0)
        *at++ = ' ';
    return std::to_chars(at, at + 11, v).ptr;
}
inline void appendNum(std::string& out, int v) {
    char digits[16];
    out.append(digits, formatNum(digits, v));
}
inline void appendNum(TextOut& out, int v) {
    out.commit(formatNum(out.room(12), v));
}

} // namespace varnock
