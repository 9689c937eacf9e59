#pragma once

#include <optional>
#include <string>

namespace tarnbrook {

// What reading the headers of one section of a file gave: what the document needs to keep the
// section, or nothing. A failure may name the message the file's open then shows when nothing
// else of the file can be read; without one the message stays as it was.
template <typename Content>
struct SectionRead {
    std::optional<Content> content;
    std::string failure;
};

} // namespace tarnbrook
