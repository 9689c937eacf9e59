/*
 * Implements each Objects panel button as a free function over ObjectsPanelState. pickEntry
 * records which entry filled the definition box as the edit source. writeBackDefinition writes the
 * box back to that entry, and deleteEntry keeps the edit source pointing at the same entry. A
 * line's assigned list is stored as one text: assignmentText joins the entries, each followed by
 * "z", and fillAssignedList cuts such a text back into entries.
 */
#include "generator/objects/objects_panel.h"

#include "generator/linetypes/line_type.h"
#include "generator/model/map_point_store.h"

namespace varnock {

namespace {

// Any value other than Palette selects the assigned list.
std::vector<std::string>& listOf(ObjectsPanelState& state, ObjectList list) {
    return list == ObjectList::Palette ? state.palette : state.assigned;
}

// Rejects negative indexes before the unsigned comparison, so -1 cannot wrap to a huge index.
bool holds(const std::vector<std::string>& entries, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < entries.size();
}

} // namespace

void pickEntry(ObjectsPanelState& state, ObjectList list, int entry) {
    const std::vector<std::string>& entries = listOf(state, list);
    if (!holds(entries, entry))
        return;
    // Only the box gets the trimmed text. The entry itself keeps its blanks until "OK" writes the
    // box back.
    state.definition = std::string(trimBlanks(entries[static_cast<std::size_t>(entry)]));
    state.editSource = EditSource{list, entry};
}

void writeBackDefinition(ObjectsPanelState& state) {
    if (!state.editSource)
        return;
    std::vector<std::string>& entries = listOf(state, state.editSource->list);
    // The index is checked again, so an edit source that no longer fits its list writes nothing.
    if (holds(entries, state.editSource->entry))
        entries[static_cast<std::size_t>(state.editSource->entry)] = state.definition;
}

void addDefinition(ObjectsPanelState& state, ObjectList list) {
    listOf(state, list).emplace_back(trimBlanks(state.definition));
}

void addPaletteEntryToAssigned(ObjectsPanelState& state, std::optional<int> selectedPaletteEntry) {
    if (!selectedPaletteEntry || !holds(state.palette, *selectedPaletteEntry))
        return;
    // The blank is appended unconditionally. Picking the entry later trims it away in the box, but
    // the list keeps it.
    state.assigned.push_back(state.palette[static_cast<std::size_t>(*selectedPaletteEntry)] + " ");
}

void deleteEntry(ObjectsPanelState& state, ObjectList list, std::optional<int> selected) {
    std::vector<std::string>& entries = listOf(state, list);
    if (!selected || !holds(entries, *selected))
        return;
    entries.erase(entries.begin() + *selected);
    if (state.editSource && state.editSource->list == list) {
        // Example: with the edit source on entry 2, deleting entry 0 moves it to 1. Deleting entry
        // 2 itself clears it.
        if (state.editSource->entry == *selected)
            state.editSource.reset();
        else if (state.editSource->entry > *selected)
            --state.editSource->entry;
    }
}

std::string assignmentText(const std::vector<std::string>& entries) {
    std::string text;
    // An empty list gives an empty text, which updatePoly then stores to clear the line type's
    // objects.
    for (const std::string& e : entries)
        text += e + "z";
    return text;
}

std::optional<int> updatePoly(const ObjectsPanelState& state, const MapPointStore& store, int index,
                              std::span<std::string> assignments) {
    if (!store.holds(index))
        return std::nullopt;
    // The store's type at the index is the colour row whose assignment is replaced.
    const int row = store.type[static_cast<std::size_t>(index)];
    if (row < 0 || static_cast<std::size_t>(row) >= assignments.size())
        return std::nullopt;
    assignments[static_cast<std::size_t>(row)] = assignmentText(state.assigned);
    return row;
}

void fillAssignedList(ObjectsPanelState& state, std::string_view assignment) {
    state.assigned.clear();
    std::size_t start = 0;
    while (start < assignment.size()) {
        const std::size_t z = assignment.find('z', start);
        // Text after the last "z" still becomes an entry. Two "z" in a row give an empty entry,
        // and a "z" inside a definition cuts it there.
        if (z == std::string_view::npos) {
            state.assigned.emplace_back(assignment.substr(start));
            break;
        }
        state.assigned.emplace_back(assignment.substr(start, z - start));
        start = z + 1;
    }
}

void cycleSide(ObjectsPanelState& state) {
    if (state.side == "both")
        state.side = "left";
    else if (state.side == "left")
        state.side = "right";
    else
        state.side = "both";
}

void toggleLabels(ObjectsPanelState& state) {
    state.dynamicLabels = !state.dynamicLabels;
}

ColumnCaptions columnCaptions(const ObjectsPanelState& state) {
    // The dynamic captions name the fields that dynamic definitions use in place of group, size
    // and parameters.
    if (state.dynamicLabels)
        return {"dynamic object type", "speed", "direction  spacing", "altitude   parameters"};
    return {"static object type", "group", "size", "parameters"};
}

} // namespace varnock
