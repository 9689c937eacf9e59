#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnbrook {

// The simulator side's windows, as the link folder lists them: a record "window-PID-N" holding
// the class name and the title, beside the listening socket "window-PID-N.sock". A window's
// handle is its "PID-N".

// The first window, in record order, whose class equals className ignoring ASCII letter case or,
// when className is not given, whose title equals title. A record whose socket no longer
// accepts (left by a simulator that ended) is passed over.
std::optional<std::string> findWindow(const std::filesystem::path& folder,
                                      const std::optional<std::string>& className,
                                      const std::optional<std::string>& title = std::nullopt);

// Sends a message to a window and waits at most timeoutMs for its answer. None when the window
// is gone, its owner is another user, or no answer came in time.
std::optional<std::int64_t> sendMessageTimeout(const std::filesystem::path& folder, const std::string& window,
                                               std::uint32_t message, std::uint64_t wParam,
                                               std::uint64_t lParam, int timeoutMs);

} // namespace tarnbrook
