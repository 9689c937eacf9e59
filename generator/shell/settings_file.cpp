#include "generator/shell/settings_file.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>

namespace varnock {

std::optional<double> parseDecimal(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Checked by hand first: from_chars alone would also take "inf", "nan" and "1e".
    std::size_t i = 0;
    std::size_t digits = 0;
    auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ++i;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

using Reader = std::function<bool(ProjectSettings&, const std::string&, SettingsSource)>;
using Writer = std::function<std::string(const ProjectSettings&)>;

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
    return {[field](const ProjectSettings& s) {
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
    return {[field](const ProjectSettings& s) { return std::string(field(s) ? "1" : "0"); },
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
    return {[field](const ProjectSettings& s) { return numberText(field(s)); },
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
    return {[field](const ProjectSettings& s) { return numberText(field(s)); },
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
    slot.write = [from](const ProjectSettings& s) { return numberText(from(s)); };
    return slot;
}

Slot fixed(std::string content) {
    return {[content](const ProjectSettings&) { return content; },
            [](ProjectSettings&, const std::string&, SettingsSource) { return true; }};
}

Slot simulatorVariant() {
    return {[](const ProjectSettings& s) { return std::string(s.main.Option3 ? "True" : "False"); },
            [](ProjectSettings& s, const std::string& line, SettingsSource) {
                s.main.Option3 = line == "True";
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

#define FIELD(member) [](auto& s) -> auto& { return s.member; }

std::vector<Slot> buildLayout() {
    std::vector<Slot> l(kSettingsLines + 1, fixed(""));
    l[1] = text(FIELD(main.Text1));
    l[2] = localFolder(FIELD(main.Text2));
    l[3] = text(FIELD(main.Text3));
    l[4] = text(FIELD(main.Text4));
    l[5] = text(FIELD(main.Text19));
    l[6] = text(FIELD(main.Text20));
    l[7] = text(FIELD(main.Text21));
    l[8] = text(FIELD(main.Text22));
    l[9] = fixed("NOT USED");
    l[10] = text(FIELD(main.Text26));
    for (int i = 0; i < 10; ++i)
        l[11 + i] = check([i](auto& s) -> auto& { return s.lod8.squares[i]; });
    l[21] = alwaysCheckedOnLoad(FIELD(main.Check11));
    l[23] = simulatorVariant();
    l[24] = real(FIELD(view.zoom));
    l[25] = real(FIELD(view.centreX));
    l[26] = real(FIELD(view.centreY));
    l[27] = text(FIELD(mainWindow.Text39));
    l[48] = text(FIELD(main.Text5));
    l[50] = check(FIELD(mainWindow.Check1));
    l[51] = check(FIELD(mainWindow.Check2));
    l[53] = text(FIELD(editor.Text19));
    l[54] = text(FIELD(editor.Text20));
    l[55] = text(FIELD(editor.Text21));
    l[56] = text(FIELD(tools.Text22));
    l[68] = check(FIELD(lod8.Check11));
    l[74] = alwaysCheckedOnLoad(FIELD(main.Check1));
    l[75] = text(FIELD(objects.Text1));
    l[76] = text(FIELD(objects.Text2));
    l[77] = text(FIELD(objects.Text3));
    l[78] = text(FIELD(objects.Text4));
    l[79] = text(FIELD(objects.Text5));
    l[80] = text(FIELD(objects.Text6));
    l[81] = text(FIELD(objects.Text7));
    l[82] = text(FIELD(objects.Text8));
    l[83] = savedView(FIELD(view.zoom), FIELD(view.savedZoom));
    l[84] = savedView(FIELD(view.centreX), FIELD(view.savedCentreX));
    l[85] = savedView(FIELD(view.centreY), FIELD(view.savedCentreY));
    l[86] = text(FIELD(terrain.Text1));
    l[88] = text(FIELD(terrain.Text3));
    l[89] = text(FIELD(terrain.Text4));
    for (int i = 0; i < 9; ++i)
        l[90 + i] = text([i](auto& s) -> auto& { return s.terrain.boxes[i]; });
    l[99] = check(FIELD(terrain.Check1));
    l[100] = text(FIELD(main.Text7));
    l[101] = text(FIELD(main.Text8));
    l[102] = text(FIELD(main.Text9));
    l[103] = text(FIELD(main.Text10));
    l[104] = localFolder(FIELD(main.Text12));
    l[105] = text(FIELD(main.Text11));
    l[106] = memory(FIELD(tools.Text14));
    l[107] = check(FIELD(main.Check2));
    l[108] = check(FIELD(main.Check3));
    l[109] = check(FIELD(main.Check4));
    // The colour bars are checked together once all are read (applyColourBarRule).
    for (int i = 0; i < 5; ++i)
        l[110 + i] = integer([i](auto& s) -> auto& { return s.tools.VScroll[i]; });
    l[115] = text(FIELD(main.Text13));
    l[116] = alwaysCheckedOnLoad(FIELD(main.Check5));
    l[118] = check(FIELD(main.Check6));
    l[119] = check(FIELD(main.Check7));
    l[120] = text(FIELD(editor.Text19));
    l[121] = check(FIELD(editor.Check1));
    l[122] = fixed("NOT USED");
    l[123] = fixed("NOT USED");
    l[124] = text(FIELD(editor.Text2));
    l[125] = fixed("NOT USED");
    l[126] = check(FIELD(editor.Check5));
    l[127] = fixed("NOT USED");
    l[128] = check(FIELD(main.Check8));
    l[129] = check(FIELD(main.Check9));
    l[130] = text(FIELD(main.Text6));
    l[131] = text(FIELD(main.Text15));
    l[132] = text(FIELD(editor.Text3));
    l[133] = text(FIELD(editor.Text1));
    l[134] = text(FIELD(editor.Text4));
    l[135] = text(FIELD(terrain.Text2));
    l[136] = text(FIELD(editor.Text6));
    l[137] = text(FIELD(editor.Text7));
    l[138] = check(FIELD(editor.Check8));
    l[139] = text(FIELD(editor.Text8));
    l[140] = text(FIELD(tools.Text2));
    l[141] = text(FIELD(tools.Text19));
    l[142] = text(FIELD(tools.Text20));
    l[143] = text(FIELD(tools.Text21));
    l[144] = text(FIELD(tools.Text27));
    l[145] = text(FIELD(tools.Text28));
    for (int i = 0; i < 6; ++i)
        l[146 + i] = text([i](auto& s) -> auto& { return s.tools.firstParameters[i]; });
    l[152] = check(FIELD(tools.Check1));
    l[153] = check(FIELD(tools.Check2));
    l[154] = check(FIELD(mainWindow.Check3));
    l[155] = integer(FIELD(view.bitmapOffsetX));
    l[156] = integer(FIELD(view.bitmapOffsetY));
    l[157] = integer(FIELD(view.pixelSize));
    l[158] = text(FIELD(objects.Text9));
    for (int i = 0; i < 6; ++i)
        l[159 + i] = text([i](auto& s) -> auto& { return s.tools.secondParameters[i]; });
    l[165] = text(FIELD(elevation.Text1));
    l[166] = text(FIELD(elevation.Text2));
    l[167] = text(FIELD(elevation.Text3));
    l[168] = text(FIELD(elevation.Text4));
    l[169] = text(FIELD(elevation.Text5));
    l[170] = text(FIELD(editor.Text9));
    l[171] = text(FIELD(editor.Text10));
    l[172] = check(FIELD(terrain.Check2));
    l[173] = check(FIELD(terrain.Check3));
    l[174] = text(FIELD(terrain.Text6));
    l[175] = check(FIELD(objects.Check1));
    l[176] = check(FIELD(objects.Check2));
    l[177] = text(FIELD(objects.Text12));
    l[178] = text(FIELD(objects.Text13));
    l[179] = check(FIELD(objects.Check3));
    l[180] = check(FIELD(objects.Check4));
    l[181] = text(FIELD(objects.Text14));
    l[182] = text(FIELD(objects.Text15));
    l[183] = text(FIELD(objects.Text16));
    l[184] = integer(FIELD(objects.labelMode), 0, 255);
    return l;
}

#undef FIELD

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
    std::string out;
    const std::vector<Slot>& slots = layout();
    for (int n = 1; n <= kSettingsLines; ++n) {
        out += slots[n].write(s);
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
    if (!applyColourBarRule(next.tools.VScroll))
        return std::nullopt;
    return next;
}

} // namespace varnock
