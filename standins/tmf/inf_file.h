#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tmf {

// An INF control file of the terrain tools: "[Section]" lines and "Key = Value" lines below them.
// Section names and keys are matched ignoring letter case; blanks and tabs around names, keys and
// values do not count; a value in double quotes is taken without them. Lines end with CR LF or LF;
// empty lines and lines starting with ";" are skipped.
struct InfEntry {
    std::string key;
    std::string value;
    int line = 0;
};

struct InfSection {
    std::string name;
    int line = 0;
    std::vector<InfEntry> entries;

    const InfEntry* find(std::string_view key) const;
};

class InfFile {
public:
    // Throws ToolError "PATH:LINE: reason" for a line that is neither, a key outside any section,
    // and a section or a key given twice.
    InfFile(std::string path, std::string_view text);

    const std::string& path() const { return path_; }
    const InfSection* section(std::string_view name) const;

    // "PATH:LINE: " for messages about a line of this file (line 0 for the file as a whole).
    std::string at(int line) const { return path_ + ":" + std::to_string(line) + ": "; }

private:
    std::string path_;
    std::vector<InfSection> sections_;
};

bool sameName(std::string_view a, std::string_view b);

} // namespace tmf
