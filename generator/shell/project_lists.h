#pragma once

#include "generator/linetypes/line_type_table.h"
#include "generator/shell/list_file.h"

#include <string>
#include <vector>

namespace varnock {

// The parts of the list file besides the line-type records: the two panel lists and the object
// assignments. Columns 1 and 3 are kept as they were last loaded or saved, because saving only
// rebuilds their rows 0 to 299 and row 300 travels through unchanged.
struct ProjectLists {
    std::vector<std::string> parameterList; // Line types panel, `List2`
    std::vector<std::string> objectsList;   // Objects panel, "List of available objects"
    std::array<std::string, kListRows> objectAssignments; // column 2, by colour index
    std::array<std::string, kListRows> parameterColumn;   // column 1
    std::array<std::string, kListRows> objectsColumn;     // column 3

    bool operator==(const ProjectLists&) const = default;
};

// Saving: rows 0 to 299 of columns 1 and 3 are emptied, column 1 receives the parameter list and
// column 3 the objects list (at most 300 lines) followed by "zz"; then the whole table as the
// file holds it.
ListTable assembleListTable(const LineTypeTable& lineTypes, ProjectLists& lists);

// Loading: the table replaces the line types and the columns; the parameter list is refilled
// from column 1 up to its first empty row, the objects list from column 3 up to the row "zz"
// (at most 300 rows). Row 0 of the line types is emptied.
void takeListTable(const ListTable& table, LineTypeTable& lineTypes, ProjectLists& lists);

} // namespace varnock
