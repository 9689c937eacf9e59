#pragma once

#include "generator/model/number_format.h"

#include <string>
#include <string_view>

namespace varnock {

// The VTP source is one text built in memory; every line of it ends with CR LF.
inline void appendLine(std::string& out, std::string_view text = {}) {
    out += text;
    out += "\r\n";
}

// Numbers in the general number format: a blank before a number that is not negative, which is
// why the file reads "VTPTextureId  0, 0" with two blanks.
inline std::string num(double v) { return formatNumber(v); }
inline std::string trimmedNum(double v) { return formatNumberTrimmed(v); }

} // namespace varnock
