#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fs9 {

// The per-user folder the links live in: FS9LINK_DIR, else $XDG_RUNTIME_DIR/fs9link, else
// /tmp/fs9link-UID. It is created with mode 0700 when missing. It is refused, with the reason in
// error, when it is not a directory of this user closed to group and others: another user could
// otherwise place windows or sections there and answer in the simulator's name.
std::optional<std::filesystem::path> prepareRuntimeFolder(std::string& error);

} // namespace fs9
