/*
 * Turns object-assignment text into definitions. splitAssignment cuts the text at every "z" into
 * lists of fields, fieldValue reads a field's leading decimal number, and staticDefinition and
 * dynamicDefinition pick fields by their 1-based position, reading a missing field as empty text
 * or 0. placementLine writes a static definition back as one diagnostics line.
 */
#include "generator/objects/object_definition.h"

#include "generator/model/number_format.h"

#include <charconv>
#include <cmath>

namespace varnock {

namespace {

// Fields are numbered from 1; any k past the last field reads as empty text.
std::string fieldAt(const DefinitionFields& fields, std::size_t k) {
    return k <= fields.size() ? fields[k - 1] : std::string();
}

double valueAt(const DefinitionFields& fields, std::size_t k) {
    return k <= fields.size() ? fieldValue(fields[k - 1]) : 0.0;
}

// Joins field k and every later field with single blanks; empty when k lies past the last field.
std::string joinedFrom(const DefinitionFields& fields, std::size_t k) {
    std::string text;
    for (std::size_t i = k; i <= fields.size(); ++i) {
        if (!text.empty())
            text += ' ';
        text += fields[i - 1];
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the decimal number at the start of text: sign, digits, point, exponent.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.')
        ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    // The mantissa counts digits and the point, so "", "-" and a lone "." are no number and read
    // as 0.
    const std::size_t mantissa = i - digitsStart;
    if (mantissa == 0 || (mantissa == 1 && text[digitsStart] == '.'))
        return 0;
    // An exponent counts only when a digit follows the "e" and its sign, so "12e" and "1e+" stop
    // before the "e".
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

std::vector<DefinitionFields> splitAssignment(std::string_view assignment) {
    std::vector<DefinitionFields> definitions;
    DefinitionFields current;
    std::string field;
    // Empty fields are dropped, so runs of blanks and commas separate fields without making empty
    // ones.
    const auto endField = [&] {
        if (!field.empty())
            current.push_back(std::move(field));
        field.clear();
    };
    for (const char c : assignment) {
        if (c == ' ' || c == ',') {
            endField();
        } else if (c == 'z') {
            endField();
            // A "z" with no fields before it, as in "zz", adds no definition.
            if (!current.empty())
                definitions.push_back(std::move(current));
            current.clear();
        } else {
            field += c;
        }
    }
    // Fields after the last "z" are still in current and are dropped here.
    return definitions;
}

double fieldValue(std::string_view field) {
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    const std::size_t n = numberLength(field);
    if (n == 0)
        return 0;
    std::string_view number = field.substr(0, n);
    // from_chars does not accept a leading "+", so it is removed; a "-" stays.
    if (number.front() == '+')
        number.remove_prefix(1);
    double v = 0;
    // from_chars ignores the process locale, which a Qt application sets from the environment.
    const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
    // An out-of-range result such as "1e999" fails in from_chars, and any magnitude above 1e100 is
    // also read as 0.
    if (result.ec != std::errc() || !(std::fabs(v) <= kLargestFieldValue))
        return 0;
    return v;
}

bool isDynamicName(std::string_view name) {
    return name.starts_with("dyn_");
}

StaticDefinition staticDefinition(const DefinitionFields& f) {
    StaticDefinition s;
    s.name = fieldAt(f, 1);
    s.density = valueAt(f, 2);
    s.group = valueAt(f, 3);
    s.offset = {valueAt(f, 4), valueAt(f, 5)};
    s.side = fieldAt(f, 6);
    s.size = {valueAt(f, 7), valueAt(f, 8)};
    // Parameter p takes fields 9 + 2p and 10 + 2p, so the six pairs fill fields 9 to 20 and the
    // comment starts at field 21.
    for (std::size_t p = 0; p < s.parameters.size(); ++p)
        s.parameters[p] = {valueAt(f, 9 + 2 * p), valueAt(f, 10 + 2 * p)};
    s.comment = joinedFrom(f, 21);
    return s;
}

std::string placementLine(int polygon, const StaticDefinition& s) {
    std::string line = "polygon " + formatNumberTrimmed(polygon) + ": " + s.name;
    const auto add = [&](double v) { line += "  " + formatNumberTrimmed(v); };
    add(s.density);
    add(s.group);
    add(s.offset.minimum);
    add(s.offset.maximum);
    add(s.size.minimum);
    add(s.size.maximum);
    for (const ValueRange& p : s.parameters) {
        add(p.minimum);
        add(p.maximum);
    }
    // The two blanks before the comment are written even when the comment is empty.
    return line + "  " + s.comment;
}

DynamicDefinition dynamicDefinition(const DefinitionFields& f) {
    DynamicDefinition s;
    s.name = fieldAt(f, 1);
    s.count = valueAt(f, 2);
    s.speed = valueAt(f, 3);
    s.offset = valueAt(f, 4);
    // Field 5 is the side here, where a static definition holds the offset maximum.
    s.side = fieldAt(f, 5);
    s.direction = valueAt(f, 6);
    s.spacing = valueAt(f, 7);
    s.altitude = valueAt(f, 8);
    return s;
}

} // namespace varnock
