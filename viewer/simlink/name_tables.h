#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnbrook {

// Registered window messages and global atoms as the simulator side shares them: two text tables
// ("messages", "atoms") in the link folder, one "XXXX COUNT NAME" line per entry, numbered from
// 0xC000, changed only under the table's lock and replaced whole by a rename.

// The message number for a name, the same for names equal ignoring ASCII letter case; 0 when it
// cannot be registered.
std::uint32_t registerWindowMessage(const std::filesystem::path& folder, const std::string& name);

// A global atom for a text (1 to 255 bytes, no control characters): an existing one of the same
// text ignoring case gains a reference. 0 when none can be added.
std::uint16_t globalAddAtom(const std::filesystem::path& folder, const std::string& text);

// The atom's text, none for an atom not in the table.
std::optional<std::string> globalGetAtomName(const std::filesystem::path& folder, std::uint16_t atom);

// One reference less; the atom goes at none.
void globalDeleteAtom(const std::filesystem::path& folder, std::uint16_t atom);

} // namespace tarnbrook
