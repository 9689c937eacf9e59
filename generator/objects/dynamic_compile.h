#pragma once

#include <filesystem>

namespace varnock {

class ProcessRunner;
class Reporter;

// Compiles a dynamic source with the working folder's bglc.exe, waits for it, and copies the
// compiled file (the source's name with ".bgl") to `installed`, replacing a file of that name.
// The command line goes to the diagnostics list. False, with the reason on the status line, when
// bglc.exe is missing or fails, or the copy fails; a compiled file is copied only when the
// compiler just made it without an error.
bool compileDynamicSource(const std::filesystem::path& workingFolder, const std::filesystem::path& source,
                          const std::filesystem::path& installed, ProcessRunner& runner, Reporter& reporter);

} // namespace varnock
