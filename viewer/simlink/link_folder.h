#pragma once

#include <filesystem>
#include <optional>

namespace tarnbrook {

// The environment variable that names the runtime folder of the simulator link; tests give every
// test its own.
inline constexpr const char* kLinkFolderVariable = "FS9LINK_DIR";

// The folder the simulator's windows, atoms and sections are found in: FS9LINK_DIR, else
// $XDG_RUNTIME_DIR/fs9link, else /tmp/fs9link-UID. None when it does not exist or is not a
// folder of this user closed to everyone else: whoever could write there could pose as the
// simulator. The viewer never creates it; the simulator does.
std::optional<std::filesystem::path> linkFolder();

} // namespace tarnbrook
