/*
 * Parses INF text line by line into ordered sections of key/value entries. Each section and entry
 * keeps its 1-based line number so later errors can point at it. Lines are trimmed of spaces, tabs
 * and CR, and blank or ';' lines are skipped. Section names and keys are compared
 * case-insensitively. A repeated section, or a repeated key within one section, throws ToolError
 * with that line's position. Lookups scan in order and return the first match or null.
 */
#include "standins/tmf/inf_file.h"

#include "standins/tmf/tool_error.h"

#include <cctype>

namespace tmf {

namespace {

std::string_view trimmed(std::string_view s) {
    // Trimming '\r' lets files with CRLF line ends parse.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Strips one pair of surrounding quotes only: "\"out\"" becomes out, while a lone "\"" is kept as
// it is.
std::string unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

} // namespace

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Converting to unsigned char keeps tolower defined for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const InfEntry* InfSection::find(std::string_view key) const {
    for (const InfEntry& entry : entries) {
        if (sameName(entry.key, key))
            return &entry;
    }
    return nullptr;
}

InfFile::InfFile(std::string path, std::string_view text) : path_(std::move(path)) {
    int number = 0;
    while (!text.empty()) {
        // With no newline left, end is npos: substr takes the rest and the whole text is consumed.
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines are counted too, so numbers match the file's real lines,
        // starting at 1.
        ++number;
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // line is not empty here, so back() is valid. A lone "[" fails this check, while "[]"
            // gives an empty name.
            if (line.back() != ']')
                throw ToolError(at(number) + "a section name must end with \"]\"");
            const std::string name(trimmed(line.substr(1, line.size() - 2)));
            // The comparison ignores case, so [Source] and [source] count as the same section.
            if (section(name))
                throw ToolError(at(number) + "the section [" + name + "] is given twice");
            sections_.push_back({name, number, {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        // A key must not be empty; an empty value is accepted.
        if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty())
            throw ToolError(at(number) + "expected \"[Section]\" or \"Key = Value\"");
        if (sections_.empty())
            throw ToolError(at(number) + "a key before the first [Section]");
        const std::string key(trimmed(line.substr(0, equals)));
        // Duplicates are checked only within the current section, so the same key may appear in
        // different sections.
        if (sections_.back().find(key))
            throw ToolError(at(number) + "the key " + key + " is given twice in [" + sections_.back().name +
                            "]");
        // The value is everything after the first '=', so values may themselves contain '='.
        sections_.back().entries.push_back({key, unquoted(trimmed(line.substr(equals + 1))), number});
    }
}

const InfSection* InfFile::section(std::string_view name) const {
    for (const InfSection& s : sections_) {
        if (sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

} // namespace tmf
