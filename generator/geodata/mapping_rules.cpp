/*
 * Turns the text of a mapping file into MappingRule values in file order, with one FILE:LINE
 * message for each line that cannot be read. parseMappingRules passes over blank and comment lines
 * and hands every other line to parseRule, which fills the rule or returns its fault.
 * readMappingFile reads the whole file first.
 */
#include "generator/geodata/mapping_rules.h"

#include "generator/model/whole_file.h"

#include <charconv>

namespace varnock {

namespace {

std::string_view trimmed(std::string_view s) {
    // Carriage returns are stripped too, so CRLF lines read like LF ones; a line of blanks gives
    // an empty view.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::optional<int> colourIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12x" stops at "x". "0" fails the range, and an empty
    // index fails to parse.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 255)
        return std::nullopt;
    return value;
}

// The rule of one line that is not blank or a comment, or the message of what is wrong with it.
std::optional<std::string> parseRule(std::string_view line, MappingRule& rule) {
    // The first "->" splits the line, so neither the layer nor a value can contain one.
    const auto arrow = line.find("->");
    if (arrow == std::string_view::npos)
        return "expected \"LAYER -> INDEX\" or \"LAYER|ATTRIBUTE=VALUE -> INDEX\"";
    const std::string_view selector = trimmed(line.substr(0, arrow));
    // A "#" after the index starts a comment; before the arrow it may be part of a value.
    const std::string_view afterArrow = line.substr(arrow + 2);
    const std::string_view indexText = trimmed(afterArrow.substr(0, afterArrow.find('#')));
    const auto index = colourIndex(indexText);
    if (!index)
        return "colour index \"" + std::string(indexText) + "\" is not a whole number from 1 to 255";
    rule.index = *index;
    const auto bar = selector.find('|');
    rule.layer = std::string(trimmed(selector.substr(0, bar)));
    if (rule.layer.empty())
        return std::string("no layer name before \"->\" (\"*\" takes every layer)");
    if (bar == std::string_view::npos)
        return std::nullopt;
    const std::string_view condition = selector.substr(bar + 1);
    // Only the first "=" splits, so "natural = water #2" gives attribute "natural" and value
    // "water #2".
    const auto equals = condition.find('=');
    if (equals == std::string_view::npos)
        return "expected ATTRIBUTE=VALUE after \"|\"";
    rule.attribute = std::string(trimmed(condition.substr(0, equals)));
    rule.value = std::string(trimmed(condition.substr(equals + 1)));
    if (rule.attribute->empty())
        return std::string("no attribute name before \"=\"");
    return std::nullopt;
}

} // namespace

MappingParse parseMappingRules(std::string_view text, const std::string& fileName) {
    MappingParse parse;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The count includes blank and comment lines, so messages name the line as it stands in
        // the file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        MappingRule rule;
        rule.line = number;
        // A faulty line does not stop the parse; each faulty line gets its own message.
        if (const auto error = parseRule(line, rule))
            parse.errors.push_back(fileName + ":" + std::to_string(number) + ": " + *error);
        else
            parse.rules.push_back(std::move(rule));
    }
    // A text with faults but no good rule reports only its faults.
    if (parse.rules.empty() && parse.errors.empty())
        parse.errors.push_back(fileName + ": no rules");
    return parse;
}

MappingParse readMappingFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    const auto text = readWholeFile(file);
    if (!text) {
        MappingParse missing;
        missing.errors.push_back("Mapping file not found: " + name);
        return missing;
    }
    return parseMappingRules(*text, name);
}

} // namespace varnock
