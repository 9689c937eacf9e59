/*
 * Checks a scene text made of section header lines and key lines that start with '-', and builds a
 * Scene from it. checkApt runs a new Checker over the text line by line, sending each line to
 * keyLine or header. Each header first closes the section before it, checking the key counts and
 * adding its item. Any error throws a Failure that run turns into a line number and message.
 * describeScene turns each item's offsets into latitude and longitude from the reference point the
 * REFERENCE section gave.
 */
#include "standins/airport/apt_checker.h"

#include "standins/airport/apt_value.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace airport {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A key a section knows: the pattern its value takes, and how often it appears in a block.
struct KeyRule {
    std::string_view pattern; // for matchValue; "" takes any text
    // count is both the most keyLine lets a block give and the least closeSection demands, so
    // every listed key must appear exactly this many times.
    int count = 1;
};

// None holds before the first header and after each closeSection.
enum class Section { None, General, Reference, Scene, LibraryObject, Building };

// The one line written without "=": a building's altitude range.
constexpr std::string_view kBuildingAltitudeRange = "ALTITUDE MAGL";

// The maps are built once and returned by reference. Any section without its own map, None
// included, gets the empty one.
const std::map<std::string_view, KeyRule>& keysOf(Section s) {
    static const std::map<std::string_view, KeyRule> general{
        {"FILEFORMAT", {"#"}}, {"ECHELLE", {"#"}},     {"AUTEUR", {""}},
        {"COMPATIBLE", {""}},  {"RANGE", {"# KM"}},    {"COMMENT1", {""}},
        {"BITMAPFILE", {""}},  {"BGLDIRECTORY", {""}}, {"BITMAPSCALE", {"# # # # #"}}};
    static const std::map<std::string_view, KeyRule> reference{{"LATITUDE", {"N|S # d # m # s"}},
                                                               {"LONGITUDE", {"E|W # d # m # s"}}};
    static const std::map<std::string_view, KeyRule> scene{{"NOM", {""}},     {"ALTITUDE", {"# M"}},
                                                           {"CORMAG", {"#"}}, {"PAYSAGE", {""}},
                                                           {"COMMENT", {""}}, {"OLDSCENERY", {"#"}}};
    static const std::map<std::string_view, KeyRule> library{
        {"POSX", {"#"}},          {"POSY", {"#"}},           {"TYPE", {""}},        {"LONGUEUR", {"#"}},
        {"LARGEUR", {"#"}},       {"HAUTEUR", {"# M # M"}},  {"TAILLE", {"#"}},     {"ORIENTATION", {"#"}},
        {"COULEUR", {"# # # #"}}, {"STDPARAMS", {"# #", 4}}, {"RANGE", {"# KM"}},   {"ALTITUDE", {"# M AGL"}},
        {"DETAIL", {"#"}},        {"COMMENT", {"#"}},        {"PARAM", {"# # # #"}}};
    static const std::map<std::string_view, KeyRule> building{{"POSX", {"#"}},
                                                              {"POSY", {"#"}},
                                                              {"LONGUEUR", {"#"}},
                                                              {"LARGEUR", {"#"}},
                                                              {"HAUTEUR", {"#"}},
                                                              {"TYPE", {"#"}},
                                                              {"ORIENTATION", {"#"}},
                                                              {kBuildingAltitudeRange, {"# MAGL # MAGL"}},
                                                              {"ALTITUDE", {"# M AGL"}},
                                                              {"DETAIL", {"#"}},
                                                              {"COMMENT", {"#"}},
                                                              {"ADVTYPE", {"#"}},
                                                              {"ADVLEVEL1", {"# # # # #"}},
                                                              {"ADVLEVEL2", {"# # # # #"}},
                                                              {"ADVLEVEL3", {"# # # # #"}},
                                                              {"ADVOTHER", {"# # #", 2}},
                                                              {"ADVROOF", {"# # # # #"}}};
    static const std::map<std::string_view, KeyRule> none;
    switch (s) {
    case Section::General:
        return general;
    case Section::Reference:
        return reference;
    case Section::Scene:
        return scene;
    case Section::LibraryObject:
        return library;
    case Section::Building:
        return building;
    default:
        return none;
    }
}

// Names for messages, the same words that open the sections.
std::string_view sectionName(Section s) {
    switch (s) {
    case Section::General:
        return "GENERAL";
    case Section::Reference:
        return "REFERENCE";
    case Section::Scene:
        return "SCENE";
    case Section::LibraryObject:
        return "POLY3D";
    case Section::Building:
        return "BATIMENT";
    default:
        return "";
    }
}

// Strips only blanks and tabs; run removes a trailing '\r' itself.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

struct Failure {
    int line;
    std::string message;
};

// State builds up over one run and is never reset, so checkApt makes a new Checker for each text.
class Checker {
public:
    CheckResult run(std::string_view text);

private:
    void line(int number, std::string_view text);
    void header(std::string_view text);
    void keyLine(std::string_view text);
    void closeSection();
    // Failures carry the line being read; only closeSection reports at the section's header line
    // instead.
    void fail(const std::string& message) { throw Failure{lineNo_, message}; }
    double degrees(const std::vector<double>& n, double limit, std::string_view key);

    Scene scene_;
    Section section_ = Section::None;
    // Missing keys are only found when the next header or the end arrives, so the header's line is
    // kept to report them.
    int sectionLine_ = 0;
    int lineNo_ = 0;
    // Keyed by the static map's own key view, so the counts never point into the line text.
    std::map<std::string_view, int> seen_;
    // STDPARAMS indexes given so far in this block.
    std::set<int> stdParams_;
    SceneItem item_;
    // Next block number for POLY3D ([0]) and BATIMENT ([1]), each counting from 1 on its own.
    int nextNumber_[2] = {1, 1};
    // Whether GENERAL, REFERENCE and SCENE have been seen, in that order.
    bool haveHeaders_[3] = {false, false, false};
};

void Checker::header(std::string_view text) {
    // The previous section is closed before this header is checked, so its missing keys are
    // reported first.
    closeSection();
    // The word runs up to the first blank; with no blank it is the whole line and rest is empty.
    // "POLY3D 2" gives "POLY3D" and "2".
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : trim(text.substr(blank));
    const std::pair<std::string_view, Section> headers[] = {
        {"GENERAL", Section::General}, {"REFERENCE", Section::Reference}, {"SCENE", Section::Scene}};
    for (int h = 0; h < 3; ++h) {
        if (word != headers[h].first)
            continue;
        if (!rest.empty())
            fail("unexpected text after " + std::string(word));
        // Each of the three may appear once and only right after the one before. REFERENCE first
        // fails because GENERAL is unseen, and GENERAL after SCENE fails because it is already
        // seen.
        if (haveHeaders_[h] || (h > 0 && !haveHeaders_[h - 1]))
            fail(std::string(word) +
                 " out of place: the file begins with GENERAL, REFERENCE and SCENE, once each");
        haveHeaders_[h] = true;
        section_ = headers[h].second;
        sectionLine_ = lineNo_;
        return;
    }
    const bool library = word == "POLY3D";
    if (!library && word != "BATIMENT")
        fail("unknown section '" + std::string(word) + "'");
    // SCENE can only have been seen after the other two, so this one check covers all three.
    if (!haveHeaders_[2])
        fail(std::string(word) + " before the GENERAL, REFERENCE and SCENE sections");
    const Match number = matchValue(rest, "#");
    if (!number.error.empty())
        fail(std::string(word) + " needs its block number: " + number.error);
    // A reference, so the increment below advances the counter of this kind. POLY3D 1, BATIMENT 1,
    // POLY3D 2 passes; POLY3D 1 then POLY3D 3 fails with "2 comes next".
    int& expected = nextNumber_[library ? 0 : 1];
    if (number.numbers[0] != expected)
        fail(std::string(word) + " " + std::string(rest) +
             " out of order: blocks of each kind are numbered 1, 2, 3 ..., " + "and " +
             std::to_string(expected) + " comes next");
    ++expected;
    section_ = library ? Section::LibraryObject : Section::Building;
    sectionLine_ = lineNo_;
    // The item starts empty here; keyLine fills it and closeSection stores it.
    item_ = SceneItem{};
    item_.kind = library ? SceneItem::Kind::LibraryObject : SceneItem::Kind::Building;
    item_.number = static_cast<int>(number.numbers[0]);
    item_.line = lineNo_;
}

double Checker::degrees(const std::vector<double>& n, double limit, std::string_view key) {
    // n holds degrees, minutes and seconds in that order; the degree limit itself is allowed.
    if (n[0] < 0 || n[0] > limit || n[0] != std::floor(n[0]) || n[1] < 0 || n[1] >= 60 ||
        n[1] != std::floor(n[1]) || n[2] < 0 || n[2] >= 60.000001)
        fail(std::string(key) + " needs whole degrees up to " + std::to_string(static_cast<int>(limit)) +
             ", whole minutes below 60 and seconds below 60");
    // 48 d 30 m 36 s gives 48 + 0.5 + 0.01 = 48.51.
    return n[0] + n[1] / 60 + n[2] / 3600;
}

void Checker::keyLine(std::string_view text) {
    if (section_ == Section::None)
        fail("a key before the first section");
    std::string_view key;
    std::string_view value;
    if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
        // The key skips the leading '-': "-POSX = 12" gives key "POSX" and value "12".
        key = trim(text.substr(1, eq - 1));
        value = trim(text.substr(eq + 1));
    } else if (section_ == Section::Building && text.starts_with("-ALTITUDE ")) {
        key = kBuildingAltitudeRange;
        value = trim(text.substr(10));
    } else {
        fail("a key line reads '-KEY = value', not '" + std::string(text) + "'");
    }
    const auto& keys = keysOf(section_);
    const auto rule = keys.find(key);
    if (rule == keys.end())
        fail("unknown key '" + std::string(key) + "' in " + std::string(sectionName(section_)));
    // Counting first means the failure comes on the first use past the allowed count.
    if (++seen_[rule->first] > rule->second.count)
        fail("'" + std::string(key) + "' given more often than " + std::string(sectionName(section_)) +
             " takes it");

    std::vector<double> numbers;
    // A key with an empty pattern leaves numbers empty; the fields below read numbers[0] only for
    // keys that have a pattern.
    if (!rule->second.pattern.empty()) {
        Match m = matchValue(value, rule->second.pattern);
        if (!m.error.empty())
            fail(std::string(key) + ": " + m.error);
        numbers = std::move(m.numbers);
    }
    if (section_ == Section::Reference) {
        const bool latitude = key == "LATITUDE";
        // The sign comes from the value's first letter: "S 33 d 52 m 12 s" gives -(33 + 52/60 +
        // 12/3600), about -33.87.
        const double v =
            degrees(numbers, latitude ? 90 : 180, key) * (value[0] == 'S' || value[0] == 'W' ? -1 : 1);
        (latitude ? scene_.referenceLatitude : scene_.referenceLongitude) = v;
    }
    if (section_ != Section::LibraryObject && section_ != Section::Building)
        return;
    if (key == "POSX")
        item_.posX = numbers[0];
    else if (key == "POSY")
        item_.posY = numbers[0];
    else if (key == "ORIENTATION")
        item_.orientation = numbers[0];
    else if (key == "TYPE" && section_ == Section::LibraryObject) {
        if (value.size() < 2 || value[0] != '@')
            fail("TYPE names a library object as '@' and its file, not '" + std::string(value) + "'");
        item_.type = std::string(value);
    } else if (key == "STDPARAMS") {
        const double index = numbers[0];
        // The index must equal the number given so far, so they arrive 0, 1, 2, 3 and none
        // repeats.
        if (index != static_cast<double>(stdParams_.size()) || index > 3)
            fail("STDPARAMS are numbered 0, 1, 2, 3 in turn");
        stdParams_.insert(static_cast<int>(index));
    } else if (section_ == Section::Building && (key == "LONGUEUR" || key == "LARGEUR" || key == "HAUTEUR")) {
        (key == "LONGUEUR" ? item_.length : key == "LARGEUR" ? item_.width : item_.height) = numbers[0];
    }
}

// Every key of the section is checked against its required count before the item is stored. After
// that the per-section counts and STDPARAMS are cleared for the next block.
void Checker::closeSection() {
    if (section_ == Section::None)
        return;
    for (const auto& [key, rule] : keysOf(section_)) {
        const auto it = seen_.find(key);
        const int count = it == seen_.end() ? 0 : it->second;
        if (count < rule.count)
            throw Failure{sectionLine_,
                          std::string(sectionName(section_)) + " lacks '" + std::string(key) + "'" +
                              (rule.count > 1 ? " (" + std::to_string(rule.count) + " times)" : "")};
    }
    if (section_ == Section::LibraryObject || section_ == Section::Building)
        scene_.items.push_back(item_);
    seen_.clear();
    stdParams_.clear();
    section_ = Section::None;
}

// A trimmed line that starts with '-' is a key line, and any other non-empty line is taken as a
// header.
void Checker::line(int number, std::string_view text) {
    lineNo_ = number;
    text = trim(text);
    if (text.empty())
        return;
    if (text[0] == '-')
        keyLine(text);
    else
        header(text);
}

// Lines split at '\n' with one trailing '\r' removed, so CR LF and LF files read alike. A last
// line without a line end is still read, and a final '\n' adds no empty line.
CheckResult Checker::run(std::string_view text) {
    CheckResult result;
    try {
        int number = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view l = text.substr(start, end - start);
            if (!l.empty() && l.back() == '\r')
                l.remove_suffix(1);
            line(++number, l);
            start = end + 1;
        }
        lineNo_ = number;
        closeSection();
        if (!haveHeaders_[2])
            throw Failure{std::max(number, 1),
                          "the file ends before its GENERAL, REFERENCE and SCENE sections"};
        // The scene is handed over only when every check passed; a failure leaves it unset here.
        result.scene = std::move(scene_);
    } catch (const Failure& f) {
        result.line = f.line;
        result.message = f.message;
    }
    return result;
}

// Fixed seven decimals: 48.51 gives "48.5100000".
std::string number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7f", v);
    return buffer;
}

} // namespace

CheckResult checkApt(std::string_view text) {
    return Checker().run(text);
}

double itemLatitude(const Scene& scene, const SceneItem& item) {
    // posY 55566.6 gives 55566.6 / 60 / 926.11 = 1 degree north of the reference.
    return scene.referenceLatitude + item.posY / 60 / 926.11;
}

double itemLongitude(const Scene& scene, const SceneItem& item) {
    // The extra division by the cosine of the reference latitude grows the result away from the
    // equator. posX 55620 gives 1 degree at latitude 0, but 2 degrees at latitude 60, where the
    // cosine is 0.5.
    return scene.referenceLongitude + item.posX / 60 / 927 / std::cos(scene.referenceLatitude * kPi / 180);
}

std::string describeScene(const Scene& scene) {
    std::string out =
        "Reference point " + number(scene.referenceLatitude) + ", " + number(scene.referenceLongitude) + "\n";
    int library = 0;
    for (const SceneItem& item : scene.items) {
        const bool isLibrary = item.kind == SceneItem::Kind::LibraryObject;
        // The bool adds 0 or 1, counting library objects; every other item is a building.
        library += isLibrary;
        out += (isLibrary ? "POLY3D " : "BATIMENT ") + std::to_string(item.number) + ": ";
        out += isLibrary ? item.type
                         : "building " + number(item.length) + " x " + number(item.width) + " x " +
                               number(item.height);
        out += " at " + number(itemLatitude(scene, item)) + ", " + number(itemLongitude(scene, item)) +
               ", orientation " + number(item.orientation) + "\n";
    }
    // Buildings are the items left after the library objects, e.g. 5 items with 2 library objects
    // give 3 buildings.
    out += "Would build " + std::to_string(library) + " library objects and " +
           std::to_string(scene.items.size() - static_cast<std::size_t>(library)) + " buildings.\n";
    return out;
}

} // namespace airport
