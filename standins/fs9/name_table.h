#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs9 {

// A table of names numbered from 0xC000, shared by every process of the user through a file of
// the runtime folder: the registered window messages ("messages") and the global atoms ("atoms").
// Each change happens under an exclusive lock on TABLE.lock and writes the table whole to
// TABLE.new before renaming it over TABLE, so a reader never sees half a table.
class NameTable {
public:
    NameTable(std::filesystem::path folder, std::string table);

    // The number of the entry whose text equals this one ignoring ASCII letter case, with one
    // reference more when counted (atoms; a registered message is only looked up); else a new
    // entry with the lowest free number. 0 when the text is not a valid name (1 to 255 bytes, no
    // control characters), the table is full or cannot be written.
    std::uint16_t add(const std::string& text, bool counted = true);

    std::optional<std::string> text(std::uint16_t id) const;

    // One reference less; the entry goes at none.
    void release(std::uint16_t id);

    struct Entry {
        std::uint16_t id = 0;
        std::uint32_t count = 0;
        std::string text;
    };

private:
    template <typename Change> bool locked(Change change) const;

    std::filesystem::path folder_;
    std::string table_;
};

bool isValidName(const std::string& text);

// The lines of a table file, with lines not of the form "XXXX COUNT TEXT" dropped.
std::vector<NameTable::Entry> parseTable(const std::string& bytes);

} // namespace fs9
