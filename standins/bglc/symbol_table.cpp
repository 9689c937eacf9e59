/*
 * Stores labels and EQUs by name. A label gets its value when it is defined. An EQU keeps its
 * parsed line and is evaluated on first use by evaluateEqu, whose state is 0 for not yet
 * evaluated, 1 for under evaluation and 2 for done. evaluate sums an argument's terms and resolves
 * each symbol through value, which can recurse into further EQUs. Cycles are caught by state 1,
 * and nesting is bounded by kMaxDepth. evaluateAll forces every EQU in definition order and
 * reports each failure once.
 */
#include "standins/bglc/symbol_table.h"

#include "standins/bglc/cell_id.h"
#include "standins/bglc/field_range.h"

namespace bglc {

std::string SymbolTable::defineLabel(std::string_view name, double position, const std::string& file,
                                     int line)
{
    // try_emplace leaves an existing entry untouched, so a duplicate is refused and the message
    // cites the first definition's place.
    auto [it, added] = symbols_.try_emplace(std::string(name));
    if (!added)
        return excerpt(name) + " is already defined at " + it->second.file + ":" +
               std::to_string(it->second.line);
    it->second.value = position;
    it->second.file = file;
    it->second.line = line;
    return {};
}

std::string SymbolTable::defineEqu(const ParsedLine& equ, const std::string& file, int line)
{
    auto [it, added] = symbols_.try_emplace(std::string(equ.name));
    if (!added)
        return std::string(equ.name) + " is already defined at " + it->second.file + ":" +
               std::to_string(it->second.line);
    it->second.isEqu = true;
    // equ indexes equs_ and equNames_, which always grow together.
    it->second.equ = equs_.size();
    it->second.file = file;
    it->second.line = line;
    equs_.push_back(equ);
    // equNames_ keeps the definition order that evaluateAll walks.
    equNames_.emplace_back(equ.name);
    return {};
}

bool SymbolTable::isDefined(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }

// An EQU is defined but is not a label.
bool SymbolTable::isLabel(std::string_view name) const
{
    auto it = symbols_.find(name);
    return it != symbols_.end() && !it->second.isEqu;
}

double SymbolTable::evaluate(const ParsedLine& line, const Argument& arg)
{
    if (arg.isString)
        throw SourceError{"a number is needed here, not the string \"" + arg.text + "\""};
    double sum = 0;
    for (std::uint32_t i = 0; i < arg.termCount; ++i) {
        const Term& t = line.terms[arg.firstTerm + i];
        // Symbols are looked up only when evaluated, so a label defined later in the source can be
        // used here.
        double v = t.isSymbol ? value(t.symbol) : t.number;
        sum += t.negative ? -v : v;
    }
    return sum;
}

double SymbolTable::value(std::string_view name)
{
    auto it = symbols_.find(name);
    if (it == symbols_.end())
        throw SourceError{"undefined symbol " + excerpt(name)};
    Symbol& s = it->second;
    // Labels and finished EQUs return the stored value without evaluating again.
    if (!s.isEqu || s.state == 2)
        return s.value;
    return evaluateEqu(s);
}

double SymbolTable::evaluateEqu(Symbol& s)
{
    // State 1 means this EQU is already on the evaluation path: with A EQU B and B EQU A,
    // evaluating A marks it 1, evaluates B, and B's lookup of A lands here.
    if (s.state == 1)
        throw SourceError{"EQU " + excerpt(equNames_[s.equ]) + " refers to itself", s.file, s.line};
    // A long chain of EQUs naming each other must not exhaust the stack.
    if (depth_ >= kMaxDepth)
        throw SourceError{"EQU " + excerpt(equNames_[s.equ]) + " is too deeply nested", s.file, s.line};
    ++depth_;
    // The destructor lowers depth_ on every exit from this function, a throw included.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    s.state = 1;
    const ParsedLine& equ = equs_[s.equ];
    try {
        std::vector<double> args;
        for (const Argument& a : equ.args)
            args.push_back(evaluate(equ, a));
        if (equ.function.empty()) {
            // A plain EQU takes its first argument.
            s.value = args.at(0);
        } else if (sameWord(equ.function, "LWMCellID")) {
            if (args.size() != 5)
                throw SourceError{"LWMCellID takes 5 arguments, not " + std::to_string(args.size())};
            s.value = packLwmCellId(args[0], args[1], args[2], args[3], args[4]);
        } else {
            if (args.size() != 3)
                throw SourceError{"VTPCellID takes 3 arguments, not " + std::to_string(args.size())};
            s.value = packVtpCellId(args[0], args[1], args[2]);
        }
    } catch (SourceError& e) {
        // Resetting to 0 lets a later use evaluate the EQU again instead of reporting it as
        // self-referencing.
        s.state = 0;
        // An error raised by a nested EQU already carries that EQU's place; only errors without a
        // file get this one's place.
        if (e.file.empty()) {
            e.file = s.file;
            e.line = s.line;
        }
        throw;
    }
    s.state = 2;
    return s.value;
}

void SymbolTable::evaluateAll(const std::function<void(const SourceError&)>& report)
{
    for (const std::string& name : equNames_) {
        Symbol& s = symbols_.find(name)->second;
        // EQUs already evaluated by an earlier use are skipped.
        if (s.state == 2)
            continue;
        try {
            evaluateEqu(s);
        } catch (const SourceError& e) {
            report(e);
            s.state = 2;  // reported once; later uses see 0 rather than the same error again
            s.value = 0;
        }
    }
}

} // namespace bglc
