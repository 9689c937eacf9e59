/*
 * Combines two decoded TMF files into one. Each input is first checked not to hold both kinds of
 * section. The two must then differ in whether they hold an elevation section. The result takes
 * the elevation from the input that has it and the class section from the other, and every error
 * names the files involved.
 */
#include "standins/tmfmerge/merge.h"

#include "standins/tmf/tool_error.h"

namespace tmf {

namespace {

void requireOneKind(const NamedTmf& input) {
    if (input.file.elevation && input.file.landclass)
        throw ToolError(input.path +
                        ": holds both an elevation and a class section; merge takes one of each file");
}

} // namespace

TmfFile mergeTmf(const NamedTmf& first, const NamedTmf& second) {
    requireOneKind(first);
    requireOneKind(second);
    // Equal presence means both inputs hold an elevation or neither does; the message names the
    // kind by the first input.
    if (first.file.elevation.has_value() == second.file.elevation.has_value())
        throw ToolError(first.path + " and " + second.path + ": both hold " +
                        (first.file.elevation ? "an elevation" : "a class") +
                        " section; merge needs one elevation and one class section");
    // The two references always pick different inputs, so no input gives both sections.
    const NamedTmf& elevation = first.file.elevation ? first : second;
    const NamedTmf& landclass = first.file.elevation ? second : first;
    return TmfFile{elevation.file.elevation, landclass.file.landclass};
}

} // namespace tmf
