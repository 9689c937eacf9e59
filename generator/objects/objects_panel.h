#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

class MapPointStore;

enum class ObjectList { Palette, Assigned };

// Which list entry the definition box was last filled from.
struct EditSource {
    ObjectList list = ObjectList::Palette;
    int entry = 0;
    bool operator==(const EditSource&) const = default;
};

// What the Objects panel holds while the user edits: the definition box, the palette of
// available definitions, the definitions assigned to the selected line, the side box and
// which set of column captions is shown. Every button of the panel is one function below.
struct ObjectsPanelState {
    std::string definition;
    std::vector<std::string> palette;  // "List of available objects"
    std::vector<std::string> assigned; // "List of objects assigned to selected line"
    std::optional<EditSource> editSource;
    std::string side = "both";
    bool dynamicLabels = false;
};

// Double click on an entry of either list: the entry, trimmed, goes into the definition box
// and becomes the edit source. An index outside the list does nothing.
void pickEntry(ObjectsPanelState& state, ObjectList list, int entry);

// "OK": the definition box replaces the edit-source entry. Nothing happens without one.
void writeBackDefinition(ObjectsPanelState& state);

// "ADD" beside the palette, and the upper "ADD" beside the assigned list: the definition box,
// trimmed, is appended to that list.
void addDefinition(ObjectsPanelState& state, ObjectList list);

// The lower "ADD": the selected palette entry followed by a blank goes to the assigned list.
void addPaletteEntryToAssigned(ObjectsPanelState& state, std::optional<int> selectedPaletteEntry);

// "DELETE" beside either list: removes the selected entry, nothing when none is selected. An
// edit source behind it moves up with its entry, and one on it is forgotten, so that "OK" never
// writes over an entry the user did not pick.
void deleteEntry(ObjectsPanelState& state, ObjectList list, std::optional<int> selected);

// The assignment text of a list of definitions: each entry followed by "z".
std::string assignmentText(const std::vector<std::string>& entries);

// "UPDATE POLY": the assigned list becomes the object assignment of the colour index of store
// entry `index` (the INDEX box). Returns the row written, or nothing when the entry or its
// colour index lies outside the store or the assignments.
std::optional<int> updatePoly(const ObjectsPanelState& state, const MapPointStore& store, int index,
                              std::span<std::string> assignments);

// A line double-clicked on the map: its assignment, cut at every "z", fills the assigned list.
// The "z" that ends the last entry leaves no empty entry behind it.
void fillAssignedList(ObjectsPanelState& state, std::string_view assignment);

// The side box: "both" -> "left" -> "right" -> "both"; anything else becomes "both".
void cycleSide(ObjectsPanelState& state);

struct ColumnCaptions {
    std::string object;
    std::string group;
    std::string size;
    std::string parameters;
    bool operator==(const ColumnCaptions&) const = default;
};

// "Toggle labels" switches between the static and the dynamic captions.
void toggleLabels(ObjectsPanelState& state);
ColumnCaptions columnCaptions(const ObjectsPanelState& state);

} // namespace varnock
