#include "generator/shell/project_lists.h"

#include <algorithm>

namespace varnock {

namespace {

constexpr int kListedRows = 300; // rows 0 to 299 hold a panel list; row 300 is never rebuilt
constexpr const char* kObjectsEnd = "zz";

} // namespace

ListTable assembleListTable(const LineTypeTable& lineTypes, ProjectLists& lists) {
    for (int row = 0; row < kListedRows; ++row) {
        lists.parameterColumn[row].clear();
        lists.objectsColumn[row].clear();
    }
    // A list longer than the table has rows for keeps only what fits. The objects list's end mark
    // follows its last line, in row 300 after a full list of 300.
    for (std::size_t i = 0; i < lists.parameterList.size() && i < kListedRows; ++i)
        lists.parameterColumn[i] = lists.parameterList[i];
    std::size_t objects = std::min<std::size_t>(lists.objectsList.size(), kListedRows);
    for (std::size_t i = 0; i < objects; ++i)
        lists.objectsColumn[i] = lists.objectsList[i];
    lists.objectsColumn[objects] = kObjectsEnd;

    ListTable table;
    for (int row = 0; row < kListRows; ++row)
        table[row] = {lineTypes.records[row], lists.parameterColumn[row], lists.objectAssignments[row],
                      lists.objectsColumn[row]};
    return table;
}

void takeListTable(const ListTable& table, LineTypeTable& lineTypes, ProjectLists& lists) {
    for (int row = 0; row < kListRows; ++row) {
        lineTypes.records[row] = table[row][0];
        lists.parameterColumn[row] = table[row][1];
        lists.objectAssignments[row] = table[row][2];
        lists.objectsColumn[row] = table[row][3];
    }
    lineTypes.records[0].clear();

    lists.parameterList.clear();
    for (int row = 0; row < kListRows && !table[row][1].empty(); ++row)
        lists.parameterList.push_back(table[row][1]);
    lists.objectsList.clear();
    for (int row = 0; row < kListedRows && table[row][3] != kObjectsEnd; ++row)
        lists.objectsList.push_back(table[row][3]);
}

} // namespace varnock
