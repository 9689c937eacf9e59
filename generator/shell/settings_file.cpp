#include "generator/shell/settings_file.h"

#include "generator/model/bmp_file.h"
#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"
#include "generator/shell/settings_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace varnock {

namespace {

using Reader = std::function<bool(ProjectSettings&, const std::string&, SettingsSource)>;
// Writers take the settings by reference only because the tables' field accessors do; they do
// not change them.
using Writer = std::function<std::string(ProjectSettings&)>;

struct Slot {
    Writer write;
    Reader read;
};

// A rounded number within [low, high], or nothing.
std::optional<long long> roundedIn(const std::string& line, double low, double high) {
    std::optional<double> v = parseDecimal(line);
    if (!v)
        return std::nullopt;
    double r = R(*v);
    if (r < low || r > high)
        return std::nullopt;
    return static_cast<long long>(r);
}

std::string numberText(double v) { return formatNumberTrimmed(v); }

// A text box line. A CR inside a box would split the line and shift every later one, so it is
// left out of the file.
template <class Field>
Slot text(Field field) {
    return {[field](ProjectSettings& s) {
                std::string t = field(s);
                t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
                return t;
            },
            [field](ProjectSettings& s, const std::string& line, SettingsSource) {
                field(s) = line;
                return true;
            }};
}

// Lines 2 and 104: the folders of this machine, taken only from the default file.
template <class Field>
Slot localFolder(Field field) {
    Slot slot = text(field);
    slot.read = [field](ProjectSettings& s, const std::string& line, SettingsSource source) {
        if (source == SettingsSource::Default)
            field(s) = line;
        return true;
    };
    return slot;
}

template <class Field>
Slot check(Field field) {
    return {[field](ProjectSettings& s) { return std::string(field(s) ? "1" : "0"); },
            [field](ProjectSettings& s, const std::string& line, SettingsSource) {
                std::optional<long long> state = roundedIn(line, 0, 1);
                if (!state)
                    return false;
                field(s) = *state == 1;
                return true;
            }};
}

// AUTO CULL, AUTO FILL and ISLANDS: written as they stand, checked after every load.
template <class Field>
Slot alwaysCheckedOnLoad(Field field) {
    Slot slot = check(field);
    slot.read = [field](ProjectSettings& s, const std::string&, SettingsSource) {
        field(s) = true;
        return true;
    };
    return slot;
}

template <class Field>
Slot real(Field field) {
    return {[field](ProjectSettings& s) { return numberText(field(s)); },
            [field](ProjectSettings& s, const std::string& line, SettingsSource) {
                std::optional<double> v = parseDecimal(line);
                if (!v)
                    return false;
                field(s) = *v;
                return true;
            }};
}

template <class Field>
Slot integer(Field field, double low = INT_MIN, double high = INT_MAX) {
    return {[field](ProjectSettings& s) { return numberText(field(s)); },
            [field, low, high](ProjectSettings& s, const std::string& line, SettingsSource) {
                std::optional<long long> v = roundedIn(line, low, high);
                if (!v)
                    return false;
                field(s) = static_cast<std::remove_reference_t<decltype(field(s))>>(*v);
                return true;
            }};
}

// The saved map view is written from the current one and read into the saved one, so RECALL
// after a restart brings back the view the program was closed with.
template <class From, class Into>
Slot savedView(From from, Into into) {
    Slot slot = real(into);
    slot.write = [from](ProjectSettings& s) { return numberText(from(s)); };
    return slot;
}

Slot fixed(std::string content) {
    return {[content](ProjectSettings&) { return content; },
            [](ProjectSettings&, const std::string&, SettingsSource) { return true; }};
}

template <class Field> Slot simulatorVariant(Field field) {
    return {[field](ProjectSettings& s) { return std::string(field(s) ? "True" : "False"); },
            [field](ProjectSettings& s, const std::string& line, SettingsSource) {
                field(s) = line == "True";
                return true;
            }};
}

// The memory box stays text, but it must hold a number the store can be sized to.
template <class Field>
Slot memory(Field field) {
    Slot slot = text(field);
    slot.read = [field](ProjectSettings& s, const std::string& line, SettingsSource) {
        if (!roundedIn(line, -1e300, INT_MAX - 1))
            return false;
        field(s) = line;
        return true;
    };
    return slot;
}

// A position, size or image side stays text as typed, but the number the program takes from it
// must lie where it can mean something: a latitude of 59182 or an image side of a million would
// later become cell numbers and sizes that fit nowhere. The number is read as leniently as any
// use of the box reads it, so text that no use takes for a number (an empty box) passes.
template <class Field>
Slot boundedNumber(Field field, double low, double high) {
    Slot slot = text(field);
    slot.read = [field, low, high](ProjectSettings& s, const std::string& line, SettingsSource) {
        const LeadingDecimal lenient = leadingDecimal(line);
        const double strict = decimalOr0(line);
        for (double v : {lenient.value, strict})
            if (!(v >= low && v <= high))
                return false;
        field(s) = line;
        return true;
    };
    return slot;
}

// A panel's field reached from the whole settings.
template <class Panel, class T>
auto inSettings(Panel ProjectSettings::*panel, std::function<T&(Panel&)> get) {
    return [panel, get = std::move(get)](ProjectSettings& s) -> T& { return get(s.*panel); };
}

[[noreturn]] void misfit(int line) {
    throw std::logic_error("settings line " + std::to_string(line) + ": the kind does not fit the field");
}

template <class Panel, class T>
Slot slotOf(const Setting<Panel>& setting, Panel ProjectSettings::*panel,
            const std::function<T&(Panel&)>& get) {
    auto field = inSettings(panel, get);
    if constexpr (std::is_same_v<T, std::string>) {
        switch (setting.kind) {
        case SlotKind::Text:
            return text(field);
        case SlotKind::LocalFolder:
            return localFolder(field);
        case SlotKind::Memory:
            return memory(field);
        case SlotKind::Latitude:
            return boundedNumber(field, -90, 90);
        case SlotKind::Longitude:
            return boundedNumber(field, -180, 180);
        case SlotKind::SizeX:
            return boundedNumber(field, 0, 360);
        case SlotKind::SizeY:
            return boundedNumber(field, 0, 180);
        case SlotKind::ImageSide:
            return boundedNumber(field, 0, kMaxBitmapSide);
        default:
            break;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        switch (setting.kind) {
        case SlotKind::Check:
            return check(field);
        case SlotKind::CheckedOnLoad:
            return alwaysCheckedOnLoad(field);
        case SlotKind::SimulatorVariant:
            return simulatorVariant(field);
        default:
            break;
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (setting.kind == SlotKind::Real)
            return real(field);
        if (setting.kind == SlotKind::SavedView && setting.writtenFrom)
            return savedView(inSettings(panel, setting.writtenFrom), field);
    } else if constexpr (std::is_same_v<T, int>) {
        if (setting.kind == SlotKind::Integer)
            return integer(field);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        if (setting.kind == SlotKind::Byte)
            return integer(field, 0, 255);
    }
    misfit(setting.line);
}

std::vector<Slot> buildLayout() {
    std::vector<Slot> l(kSettingsLines + 1, fixed(""));
    for (int line : {9, 122, 123, 125, 127})
        l[line] = fixed("NOT USED");
    forEachSettingsTable([&l](const auto& table) {
        for (const auto& setting : table.settings) {
            if (setting.line == 0)
                continue;
            l[setting.line] =
                std::visit([&](const auto& get) { return slotOf(setting, table.panel, get); }, setting.field);
        }
    });
    return l;
}

const std::vector<Slot>& layout() {
    static const std::vector<Slot> slots = buildLayout();
    return slots;
}

bool hasSavedShape(std::string_view bytes) {
    if (bytes.size() < 3 || bytes.substr(bytes.size() - 3) != "\r\nZ")
        return false;
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            continue;
        if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
            return false;
        ++lines;
    }
    return lines == kSettingsLines;
}

} // namespace

std::string settingsFileText(const ProjectSettings& s) {
    ProjectSettings settings = s;
    std::string out;
    const std::vector<Slot>& slots = layout();
    for (int n = 1; n <= kSettingsLines; ++n) {
        out += slots[n].write(settings);
        out += "\r\n";
    }
    out += "Z";
    return out;
}

std::vector<std::string> settingsFileLines(std::string_view bytes) {
    std::size_t limit = hasSavedShape(bytes) ? bytes.size() : std::min(bytes.size(), kSettingsScanLimit);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < limit; ++i) {
        char c = bytes[i];
        if (c != '\r') {
            current += c;
            continue;
        }
        lines.push_back(std::move(current));
        current.clear();
        if (i + 1 < limit && bytes[i + 1] == '\n')
            ++i;
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

bool applyColourBarRule(std::array<int, 5>& bars) {
    bool allDark = std::all_of(bars.begin(), bars.begin() + 4, [](int v) { return v < 5; });
    bool outOfRange = std::any_of(bars.begin(), bars.end(), [](int v) { return v > 32767; });
    if (allDark || outOfRange)
        bars = kDefaultColourBars;
    return std::all_of(bars.begin(), bars.end(), [](int v) { return v >= 0; });
}

std::optional<ProjectSettings> applySettingsLines(const std::vector<std::string>& lines,
                                                  const ProjectSettings& current,
                                                  SettingsSource source) {
    ProjectSettings next = current;
    const std::vector<Slot>& slots = layout();
    static const std::string empty;
    for (int n = 1; n <= kSettingsLines; ++n) {
        const std::string& line = static_cast<std::size_t>(n) <= lines.size() ? lines[n - 1] : empty;
        if (!slots[n].read(next, line, source))
            return std::nullopt;
    }
    if (!applyColourBarRule(next.tools.colourBars))
        return std::nullopt;
    return next;
}

} // namespace varnock
