#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bglc {

// One operand of an argument: a number or a symbol, added or subtracted.
struct Term {
    bool negative = false;
    bool isSymbol = false;
    double number = 0;
    std::string_view symbol;
};

// An argument is either a quoted string or a sum of terms (terms[first] .. terms[first+count-1]).
struct Argument {
    bool isString = false;
    std::string text;
    std::uint32_t firstTerm = 0;
    std::uint32_t termCount = 0;
};

enum class LineKind { Empty, Label, Equ, Include, Macro };

// A source line taken apart. `name` is the label, symbol or macro name; for an EQU whose value
// is a cell id, `function` names LWMCellID or VTPCellID and `args` are its arguments; for an
// include, `file` is the named file. The views point into the line, which must outlive this.
struct ParsedLine {
    LineKind kind = LineKind::Empty;
    std::string_view name;
    std::string_view function;
    std::string_view file;
    std::vector<Argument> args;
    std::vector<Term> terms;
    std::string error;
};

// Case-insensitive equality, for macro names and the keywords label, EQU and include.
bool sameWord(std::string_view a, std::string_view b);

// A piece of source text as a message quotes it: a runaway line would otherwise make a message as
// long as itself, so past kExcerptLength characters it is cut and "..." marks the cut.
inline constexpr std::size_t kExcerptLength = 60;
std::string excerpt(std::string_view text);

// Takes one line apart (without its line break). Returns false and sets out.error when the line
// cannot be read; `out` is reused between calls so that its buffers are not allocated per line.
bool parseLine(std::string_view line, ParsedLine& out);

} // namespace bglc
