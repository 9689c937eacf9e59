/*
 * Cuts a value into number and word tokens and matches them against a pattern. tokenize scans from
 * left to right and skips blanks. Where startsNumber sees the start of a number, std::from_chars
 * reads it, and the token stays a number only if it ends at the end of the text, at a blank or at
 * a '-'. Otherwise the whole run up to the next blank becomes a word. matchValue pairs pattern
 * items with tokens in order, collects the numbers, and reports the first mismatch, a missing
 * token or a token left over.
 */
#include "standins/airport/apt_value.h"

#include <charconv>
#include <cmath>

namespace airport {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The caller keeps i below s.size(). A lone "-", a lone "." and "+5" do not start a number, so
// they become words.
bool startsNumber(std::string_view s, std::size_t i) {
    if (isDigit(s[i]))
        return true;
    if (s[i] == '.')
        return i + 1 < s.size() && isDigit(s[i + 1]);
    if (s[i] == '-' && i + 1 < s.size())
        return isDigit(s[i + 1]) || (s[i + 1] == '.' && i + 2 < s.size() && isDigit(s[i + 2]));
    return false;
}

// Splits on single spaces and drops empty pieces, so doubled spaces in a pattern create no empty
// items.
std::vector<std::string_view> items(std::string_view pattern) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        std::size_t end = pattern.find(' ', i);
        if (end == std::string_view::npos)
            end = pattern.size();
        if (end > i)
            out.push_back(pattern.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

// Compares the word exactly, case included, with each '|'-separated alternative, so "N|S" accepts
// "N" or "S" and nothing else.
bool wordMatches(std::string_view item, const std::string& word) {
    std::size_t i = 0;
    while (i <= item.size()) {
        std::size_t end = item.find('|', i);
        if (end == std::string_view::npos)
            end = item.size();
        if (item.substr(i, end - i) == word)
            return true;
        i = end + 1;
    }
    return false;
}

// A number is named without its value, as in "expected 'KM', not a number".
std::string describe(const Token& t) {
    return t.isNumber ? "a number" : "'" + t.word + "'";
}

} // namespace

// A tab counts as a blank, the same as a space.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t') {
            ++i;
            continue;
        }
        Token t;
        if (startsNumber(s, i)) {
            double v = 0;
            // If from_chars fails, for example on out_of_range for "1e999", the text falls through
            // and becomes a word, which a '#' item then rejects.
            auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
            if (ec == std::errc() && std::isfinite(v)) {
                t.isNumber = true;
                t.number = v;
                // A number must end where a blank or the next number's sign begins.
                std::size_t next = static_cast<std::size_t>(end - s.data());
                // "12x" ends at 'x', so it is not kept as a number and the loop below turns all of
                // "12x" into one word.
                if (next == s.size() || s[next] == ' ' || s[next] == '\t' || s[next] == '-') {
                    tokens.push_back(t);
                    i = next;
                    continue;
                }
            }
        }
        std::size_t end = i;
        while (end < s.size() && s[end] != ' ' && s[end] != '\t')
            ++end;
        t.word = std::string(s.substr(i, end - i));
        tokens.push_back(t);
        i = end;
    }
    return tokens;
}

// Example: value "5 MI" against pattern "# KM". The 5 is collected, then "MI" fails wordMatches,
// which gives "expected 'KM', not 'MI' in '5 MI'".
Match matchValue(std::string_view value, std::string_view pattern) {
    Match m;
    const std::vector<Token> tokens = tokenize(value);
    const std::vector<std::string_view> expected = items(pattern);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const bool wantNumber = expected[k] == "#";
        const std::string want = wantNumber ? "a number" : "'" + std::string(expected[k]) + "'";
        // There are fewer tokens than items. For "" against "# KM", this gives "expected a number
        // after ''".
        if (k >= tokens.size()) {
            m.error = "expected " + want + " after '" + std::string(value) + "'";
            return m;
        }
        const Token& t = tokens[k];
        if (wantNumber ? !t.isNumber : (t.isNumber || !wordMatches(expected[k], t.word))) {
            m.error = "expected " + want + ", not " + describe(t) + " in '" + std::string(value) + "'";
            return m;
        }
        if (t.isNumber)
            m.numbers.push_back(t.number);
    }
    // When a token is left over, the error is set but the numbers already collected stay in
    // m.numbers, so callers must check the error first.
    if (tokens.size() > expected.size())
        m.error =
            "unexpected " + describe(tokens[expected.size()]) + " at the end of '" + std::string(value) + "'";
    return m;
}

} // namespace airport
