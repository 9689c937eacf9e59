#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"

#include <optional>
#include <vector>

namespace varnock {

// The current line type as the VTP writer reads one record per line, for every line of the
// store in every LOD8 cell, while it needs the result only for the few lines that lie in the
// cell. A record that carries all nine fields sets every one of them, so what came before it no
// longer matters: reading it is only noted, and done when the line type is asked for. A record
// with fields missing is read at once, since its result depends on everything read before.
class VtpLineTypes {
public:
    VtpLineTypes(const LineTypeTable& table, LineType& current);

    // Reads record `row` into the current line type.
    void read(int row);

    // The current line type with every record read so far.
    LineType& current();

    // Whether the line type the writer started from was ever handed out, whole or in part:
    // before the first complete record was applied, or through records with fields missing read
    // over it. While it was not, what was written does not depend on it.
    bool usedStartingLineType() const { return startUsed_; }

private:
    const LineTypeTable& table_;
    LineType& current_;
    // The line type a complete record gives, by row; nothing for an incomplete one.
    std::vector<std::optional<LineType>> complete_;
    std::optional<int> pending_; // a complete record read but not yet applied
    bool settled_ = false;       // a complete record has been applied
    bool startUsed_ = false;
};

} // namespace varnock
