#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// One line of a mapping file: which features get which colour index. The first rule in file
// order that takes a feature gives its index; a feature no rule takes is left out.
//   LAYER -> INDEX                 every feature of the layer
//   LAYER|ATTRIBUTE=VALUE -> INDEX the features whose attribute reads VALUE
// "*" as LAYER stands for every layer. Blank lines and lines whose first character that is not a
// blank is "#" are passed over, and so is a "#" after the index and what follows it.
struct MappingRule {
    int line = 0;
    std::string layer; // "*" for any layer
    std::optional<std::string> attribute;
    std::string value;
    int index = 0;

    bool anyLayer() const { return layer == "*"; }
};

// The rules in file order, or the faults found, each as "FILE:LINE: message".
struct MappingParse {
    std::vector<MappingRule> rules;
    std::vector<std::string> errors;
};

MappingParse parseMappingRules(std::string_view text, const std::string& fileName);

// The rules of a mapping file; one that cannot be read gives "Mapping file not found: FILE".
MappingParse readMappingFile(const std::filesystem::path& file);

} // namespace varnock
