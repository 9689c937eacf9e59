#pragma once

#include "generator/shell/project_settings.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varnock {

// How a setting is kept in the settings file.
enum class SlotKind {
    Text,             // the box's text as typed
    LocalFolder,      // text taken only from the default file: a folder of this machine
    Memory,           // text that must hold a number the map point store can be sized to
    Latitude,         // text whose number (if any) is a latitude, -90 to 90
    Longitude,        // text whose number (if any) is a longitude, -180 to 180
    SizeX,            // text whose number (if any) is a size in degrees of longitude, 0 to 360
    SizeY,            // text whose number (if any) is a size in degrees of latitude, 0 to 180
    ImageSide,        // text whose number (if any) is a bitmap side in pixels, 0 to 32767
    Check,            // "1" or "0"
    CheckedOnLoad,    // written as it stands, checked again after every load
    SimulatorVariant, // "True" when set; any other text clears it
    Real,             // a number in the trimmed general format
    Integer,          // a number rounded to the int range
    Byte,             // a number rounded to 0 to 255
    SavedView,        // read into the saved view, written from the current one
};

// The caption and control a setting is shown with. `control` is the control's name on its form
// ("Text2"); the widget's object name is the form's name, ".", and the control's.
struct SettingLabel {
    std::string_view control;
    std::string_view caption;
    std::string_view toolTip = {};
};

// Where a setting's value lives within its panel's state.
template <class Panel>
using SettingField = std::variant<std::function<std::string&(Panel&)>, std::function<bool&(Panel&)>,
                                  std::function<int&(Panel&)>, std::function<double&(Panel&)>,
                                  std::function<std::uint8_t&(Panel&)>>;

template <class Panel, class T> std::function<T&(Panel&)> member(T Panel::*field) {
    return [field](Panel& p) -> T& { return p.*field; };
}

template <class Panel, class T, std::size_t N>
std::function<T&(Panel&)> element(std::array<T, N> Panel::*field, std::size_t i) {
    return [field, i](Panel& p) -> T& { return (p.*field)[i]; };
}

// One setting: its field, the control that shows it, its line in the settings file (0 when the
// file does not carry it) and how the line is kept. A SavedView line is written from
// `writtenFrom` instead of its own field; a SimulatorVariant is shown as two option buttons, the
// label's selected when the field is set and `otherOption` when it is clear.
template <class Panel> struct Setting {
    SettingField<Panel> field;
    SettingLabel label;
    int line = 0;
    SlotKind kind = SlotKind::Text;
    std::function<double&(Panel&)> writtenFrom = {};
    SettingLabel otherOption = {};
};

// A panel's settings: the form its controls sit on, where the panel's state lives within the
// project settings, and its settings in the order the panel shows them.
template <class Panel> struct SettingsTable {
    std::string_view form;
    Panel ProjectSettings::*panel;
    std::vector<Setting<Panel>> settings;

    // The setting whose field is `field`, a member of `state`.
    template <class T> const Setting<Panel>& of(Panel& state, const T& field) const {
        for (const Setting<Panel>& s : settings) {
            const auto* get = std::get_if<std::function<T&(Panel&)>>(&s.field);
            if (get && &(*get)(state) == &field)
                return s;
        }
        throw std::logic_error("a field without a setting in the " + std::string(form) + " table");
    }
};

const SettingsTable<MainPanel>& mainPanelSettings();
const SettingsTable<MainWindowControls>& mainWindowSettings();
const SettingsTable<Lod8SquaresPanel>& lod8Settings();
const SettingsTable<EditorPanel>& editorSettings();
const SettingsTable<ToolsPanel>& toolsSettings();
const SettingsTable<ObjectsPanel>& objectsSettings();
const SettingsTable<TerrainPanel>& terrainSettings();
const SettingsTable<ElevationBitmapPanel>& elevationSettings();
// The map display's values: no control shows them.
const SettingsTable<ViewSettings>& viewSettings();

// Calls visit(table) for each of the tables above.
template <class Visit> void forEachSettingsTable(Visit&& visit) {
    visit(mainPanelSettings());
    visit(mainWindowSettings());
    visit(lod8Settings());
    visit(editorSettings());
    visit(toolsSettings());
    visit(objectsSettings());
    visit(terrainSettings());
    visit(elevationSettings());
    visit(viewSettings());
}

} // namespace varnock
