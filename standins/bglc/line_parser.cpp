/*
 * Splits one source line into a kind, a name and arguments, whose number and symbol terms are kept
 * in one flat list in ParsedLine::terms. parseLine first tries parsePlainMacro, a single pass that
 * accepts only a macro followed by plain decimal integers. For any other line the general reading
 * strips the comment and tells labels, EQU and "=" assignments, includes and macros apart by their
 * first two words. Macro and EQU arguments go through parseArguments, which splits on commas
 * outside quotes and hands each piece to parseString or parseExpression.
 */
#include "standins/bglc/line_parser.h"

#include <charconv>
#include <cstdlib>

namespace bglc {
namespace {

// '\n' is not blank because lines arrive without their break; '\r' is, so CR LF sources read like
// LF ones.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool isNameStart(char c)
{
    // Besides letters and '_', the characters '@', '$' and '?' may start a name.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '$' ||
           c == '?';
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Number tokens gather letters too, so "1Fh", "0x1F" and "00110000b" reach parseNumber whole.
bool isAlnum(char c) { return isNameChar(c); }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The line without its comment: a ';' outside quotes starts one.
std::string_view stripComment(std::string_view line)
{
    // A ';' inside quotes is text: "'a;b' ; note" keeps "'a;b' ". A quote left open means nothing
    // is stripped.
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            return line.substr(0, i);
        }
    }
    return line;
}

std::size_t nameLength(std::string_view s)
{
    // Returns 0 when s does not start with a name; parseLine treats a 0 at the start of a line as
    // an error.
    if (s.empty() || !isNameStart(s[0]))
        return 0;
    std::size_t n = 1;
    while (n < s.size() && isNameChar(s[n]))
        ++n;
    return n;
}

bool parseNumber(std::string_view token, double& value)
{
    // Nearly every number of a source is a short decimal integer: its value is exact in a double,
    // so it is read directly.
    if (!token.empty() && token.size() <= 15) {
        // Fifteen digits also keep the 64-bit sum from overflowing; a longer token or one with a
        // non-digit falls through to the forms below.
        std::uint64_t v = 0;
        std::size_t i = 0;
        while (i < token.size() && isDigit(token[i]))
            v = v * 10 + static_cast<std::uint64_t>(token[i++] - '0');
        if (i == token.size()) {
            value = static_cast<double>(v);
            return true;
        }
    }
    // An empty digit string or any stray character fails, e.g. "0x" followed by nothing or "0xZ".
    auto hex = [&](std::string_view digits) {
        if (digits.empty())
            return false;
        std::uint64_t v = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
        if (ec != std::errc() || p != digits.data() + digits.size())
            return false;
        value = static_cast<double>(v);
        return true;
    };
    // Hex comes as a "0x" prefix or an "h" suffix: "0x1F" and "1Fh" both give 31.
    if (token.size() > 2 && token[0] == '0' && lower(token[1]) == 'x')
        return hex(token.substr(2));
    if (lower(token.back()) == 'h')
        return hex(token.substr(0, token.size() - 1));
    // Binary: "00110000b".
    if (lower(token.back()) == 'b' && token.size() > 1 &&
        token.find_first_not_of("01") == token.size() - 1) {
        // find_first_not_of("01") lands on the final 'b' only when every earlier character is 0 or
        // 1, so "00120000b" is not binary and then fails as a decimal below.
        std::uint64_t v = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size() - 1, v, 2);
        if (ec != std::errc() || p != token.data() + token.size() - 1)
            return false;
        value = static_cast<double>(v);
        return true;
    }
    // What is left is read as a decimal such as "2.5" or "1E15"; any trailing characters make it
    // fail.
    auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && p == token.data() + token.size();
}

// A quoted string; a doubled quote inside stands for the quote itself.
bool parseString(std::string_view s, std::string& out)
{
    // The caller guarantees that s starts with a quote. 'it''s' gives it's; a missing closing
    // quote, or non-blank text after it, returns false.
    char quote = s[0];
    out.clear();
    std::size_t i = 1;
    for (;;) {
        if (i >= s.size())
            return false;
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            return trim(s.substr(i + 1)).empty();
        }
        out += s[i++];
    }
}

bool parseExpression(std::string_view s, ParsedLine& out, Argument& arg)
{
    // All arguments share out.terms; each argument records only where its own run starts and how
    // long it is.
    arg.firstTerm = static_cast<std::uint32_t>(out.terms.size());
    std::size_t i = 0;
    bool first = true;
    // Only the first term may lack a sign; each later one must start with '+' or '-'.
    // "dyn_path_data - data_base" gives two terms, the second negative, while "1 2" stops with
    // "cannot read '2'".
    while (true) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            ++i;
            while (i < s.size() && isBlank(s[i]))
                ++i;
        } else if (!first) {
            if (i >= s.size())
                break;
            out.error = "cannot read '" + excerpt(s.substr(i)) + "'";
            return false;
        }
        // A sign with nothing after it, as in "5 -", lands here.
        if (i >= s.size()) {
            out.error = "a value is missing in '" + excerpt(s) + "'";
            return false;
        }
        Term term;
        term.negative = negative;
        // A term that starts with a digit or '.' is a number token running over letters, digits
        // and dots.
        if (isDigit(s[i]) || s[i] == '.') {
            std::size_t start = i;
            while (i < s.size() && (isAlnum(s[i]) || s[i] == '.'))
                ++i;
            // An exponent ("1E+15") carries its own sign.
            if (lower(s[i - 1]) == 'e' && i + 1 < s.size() && (s[i] == '+' || s[i] == '-') &&
                isDigit(s[i + 1])) {
                // Steps over the exponent sign so that the following digits complete the token:
                // "1E+15" is one number, not 1E plus 15.
                i += 1;
                while (i < s.size() && isDigit(s[i]))
                    ++i;
            }
            std::string_view token = s.substr(start, i - start);
            std::string plus;
            if (token.find('+') != std::string_view::npos) {
                // from_chars takes no '+' in an exponent.
                for (char c : token)
                    if (c != '+')
                        plus += c;
                token = plus;
            }
            if (!parseNumber(token, term.number)) {
                out.error = "cannot read the number '" + excerpt(s.substr(start, i - start)) + "'";
                return false;
            }
        } else if (std::size_t n = nameLength(s.substr(i)); n > 0) {
            // A symbol term is stored by name only, as a view into the line.
            term.isSymbol = true;
            term.symbol = s.substr(i, n);
            i += n;
        } else {
            out.error = "cannot read '" + excerpt(s.substr(i)) + "'";
            return false;
        }
        out.terms.push_back(term);
        first = false;
    }
    // The first term is mandatory, so on success termCount is at least 1; "-1" gives a single
    // negative term.
    arg.termCount = static_cast<std::uint32_t>(out.terms.size()) - arg.firstTerm;
    return true;
}

bool parseArguments(std::string_view s, ParsedLine& out)
{
    s = trim(s);
    if (s.empty())
        return true;
    std::size_t start = 0;
    char quote = 0;
    // The loop runs to i == size, so the text after the last comma is handled like every other
    // piece.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size()) {
            char c = s[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
                continue;
            }
            if (c != ',')
                continue;
        }
        std::string_view piece = trim(s.substr(start, i - start));
        start = i + 1;
        Argument& arg = out.args.emplace_back();
        // An empty piece, as in "1,,2" or after a trailing comma, is an error.
        if (piece.empty()) {
            out.error = "an argument is missing";
            return false;
        }
        // Only a piece that starts with a quote is a string; anything else, even one with a quote
        // later on, is read as an expression.
        if (piece[0] == '"' || piece[0] == '\'') {
            arg.isString = true;
            if (!parseString(piece, arg.text)) {
                out.error = "unterminated or malformed string " + excerpt(piece);
                return false;
            }
        } else if (!parseExpression(piece, out, arg)) {
            return false;
        }
    }
    if (quote) {
        out.error = "unterminated string";
        return false;
    }
    return true;
}

// Most lines of a large source are a macro with plain decimal integers: "  LWMPoint 12,240" or
// "VTPWidePoint  5087, 0,  5201, 0". Such a line is taken apart here in one pass, giving exactly
// what the general reading below gives; anything else (a comment, a string, a symbol, a sum, a
// number in another form, a label or EQU, an include) returns false and is read the general way.
bool parsePlainMacro(std::string_view line, ParsedLine& out)
{
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end && isBlank(*p))
        ++p;
    if (p == end || !isNameStart(*p))
        return false;
    const char* nameStart = p;
    while (p < end && isNameChar(*p))
        ++p;
    const std::string_view name(nameStart, static_cast<std::size_t>(p - nameStart));
    while (p < end && isBlank(*p))
        ++p;
    if (p < end && (isNameStart(*p) || *p == '=' || *p == ';'))
        return false;  // a label, an EQU, a symbol argument or a comment
    // Without this check, "include 12" would pass as a macro with one number argument.
    if (name.size() == 7 && sameWord(name, "include"))
        return false;
    // These fields are filled before the line is known to qualify; when false is returned,
    // parseLine clears them again.
    out.kind = LineKind::Macro;
    out.name = name;
    out.function = out.file = {};
    out.args.clear();
    out.terms.clear();
    out.error.clear();
    while (p < end) {
        Term term;
        // A sign may be separated from its digits by blanks, as the general reading allows.
        if (*p == '+' || *p == '-') {
            term.negative = *p == '-';
            ++p;
            while (p < end && isBlank(*p))
                ++p;
        }
        const char* digits = p;
        std::uint64_t v = 0;
        while (p < end && isDigit(*p))
            v = v * 10 + static_cast<std::uint64_t>(*p++ - '0');
        const std::size_t count = static_cast<std::size_t>(p - digits);
        // Gives up on an empty number, on more than 15 digits, or on digits that run into a letter
        // or dot, such as "1Fh", "2.5" or "12abc".
        if (count == 0 || count > 15 || (p < end && (isAlnum(*p) || *p == '.')))
            return false;
        term.number = static_cast<double>(v);
        while (p < end && isBlank(*p))
            ++p;
        // Anything but a comma after a number, such as a second number or a ';', sends the line to
        // the general reading.
        if (p < end && *p != ',')
            return false;
        Argument& arg = out.args.emplace_back();
        arg.firstTerm = static_cast<std::uint32_t>(out.terms.size());
        arg.termCount = 1;
        out.terms.push_back(term);
        if (p < end) {
            ++p;  // the comma; an argument must follow it
            while (p < end && isBlank(*p))
                ++p;
            // "LWMPoint 1," gives up here so that the general reading reports the missing
            // argument.
            if (p == end)
                return false;
        }
    }
    // A name with no arguments, like "EOL" or "DYN_EOF", returns here with args empty.
    return true;
}

} // namespace

// Only ASCII letters are folded, so "EQU", "equ" and "Equ" are the same word.
bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string excerpt(std::string_view text)
{
    // With kExcerptLength 60, a 61-character text comes back as its first 60 characters plus
    // "...".
    if (text.size() <= kExcerptLength)
        return std::string(text);
    return std::string(text.substr(0, kExcerptLength)) + "...";
}

bool parseLine(std::string_view line, ParsedLine& out)
{
    // The fast path fills out itself and skips the resets below.
    if (parsePlainMacro(line, out))
        return true;
    out.kind = LineKind::Empty;
    out.name = out.function = out.file = {};
    out.args.clear();
    out.terms.clear();
    out.error.clear();

    // The comment is removed first, so a line holding only "; text" is Empty.
    std::string_view s = trim(stripComment(line));
    if (s.empty())
        return true;
    std::size_t n = nameLength(s);
    if (n == 0) {
        out.error = "a line must begin with a name: '" + excerpt(s) + "'";
        return false;
    }
    out.name = s.substr(0, n);
    std::string_view rest = s.substr(n);
    std::string_view after = trim(rest);
    std::size_t m = nameLength(after);
    std::string_view second = after.substr(0, m);
    std::string_view tail = trim(after.substr(m));

    // "x label word" is a Label named x; the type word is optional, but anything beyond one name
    // after label is an error.
    if (m > 0 && (rest.empty() || isBlank(rest[0])) && sameWord(second, "label")) {
        out.kind = LineKind::Label;
        // The type word (word, byte, dword) does not change where the label lies.
        if (!tail.empty() && nameLength(tail) != tail.size()) {
            out.error = "unexpected text after label: '" + excerpt(tail) + "'";
            return false;
        }
        return true;
    }
    if (m > 0 && (rest.empty() || isBlank(rest[0])) && sameWord(second, "equ")) {
        out.kind = LineKind::Equ;
        std::size_t f = nameLength(tail);
        std::string_view fname = tail.substr(0, f);
        // A cell-id EQU keeps the function name apart and parses its comma list as ordinary
        // arguments; any other EQU value is a single expression.
        if (f > 0 && (sameWord(fname, "LWMCellID") || sameWord(fname, "VTPCellID"))) {
            out.function = fname;
            return parseArguments(tail.substr(f), out);
        }
        if (tail.empty()) {
            out.error = "EQU without a value";
            return false;
        }
        Argument& arg = out.args.emplace_back();
        return parseExpression(tail, out, arg);
    }
    // "NAME = value" sets a symbol the way EQU does.
    if (!after.empty() && after[0] == '=') {
        out.kind = LineKind::Equ;
        std::string_view value = trim(after.substr(1));
        if (value.empty()) {
            out.error = "= without a value";
            return false;
        }
        Argument& arg = out.args.emplace_back();
        return parseExpression(value, out, arg);
    }
    // This comes after the label and EQU checks, so "include label word" declares a label named
    // include.
    if (sameWord(out.name, "include")) {
        out.kind = LineKind::Include;
        // The comment is already gone, so "include a.inc ; x" names "a.inc"; quotes come off only
        // when both ends carry the same one.
        out.file = after;
        if (out.file.size() >= 2 && (out.file.front() == '"' || out.file.front() == '\'') &&
            out.file.back() == out.file.front())
            out.file = out.file.substr(1, out.file.size() - 2);
        if (out.file.empty()) {
            out.error = "include without a file name";
            return false;
        }
        return true;
    }
    // Any other line is a macro, whose arguments are taken from the text right after its name.
    out.kind = LineKind::Macro;
    return parseArguments(rest, out);
}

} // namespace bglc
