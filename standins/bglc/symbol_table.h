#pragma once

#include "standins/bglc/field_range.h"
#include "standins/bglc/line_parser.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bglc {

// Labels (positions in the output) and EQU symbols. An EQU keeps its parsed value and is
// evaluated when first used, so it may name labels that lie further down the source. Names are
// case-sensitive.
class SymbolTable {
public:
    // Both return an error message when the name is already defined.
    std::string defineLabel(std::string_view name, double position, const std::string& file, int line);
    std::string defineEqu(const ParsedLine& equ, const std::string& file, int line);

    bool isDefined(std::string_view name) const;
    // Whether the name is a label (a position), not an EQU.
    bool isLabel(std::string_view name) const;

    // The value of a symbol by its name. Throws SourceError when it is not defined.
    double valueOf(std::string_view name) { return value(name); }

    // The value of an argument (a sum of numbers and symbols). Throws SourceError.
    double evaluate(const ParsedLine& line, const Argument& arg);

    // Evaluates every EQU in definition order, so that a bad one is reported at its own line even
    // when nothing uses it.
    void evaluateAll(const std::function<void(const SourceError&)>& report);

private:
    struct Symbol {
        bool isEqu = false;
        int state = 0;  // EQU: 0 not yet evaluated, 1 being evaluated, 2 done
        double value = 0;
        std::size_t equ = 0;
        std::string file;
        int line = 0;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    double value(std::string_view name);
    double evaluateEqu(Symbol& symbol);

    std::unordered_map<std::string, Symbol, NameHash, std::equal_to<>> symbols_;
    std::vector<ParsedLine> equs_;
    std::vector<std::string> equNames_;
    static constexpr int kMaxDepth = 1000;
    int depth_ = 0;
};

} // namespace bglc
