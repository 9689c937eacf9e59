#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace airport {

// One piece of a value: a number or a word. Numbers may follow each other without a blank when
// the next is negative ("0-3" is 0 and -3), as the .apt writer puts them.
struct Token {
    bool isNumber = false;
    double number = 0;
    std::string word;
};

// The value cut into tokens: numbers (sign, digits, point, exponent; ".5" too) and words.
std::vector<Token> tokenize(std::string_view value);

// Matches a value against a pattern of space-separated items: "#" a number, "A|B" one of the
// words, any other item that word itself. Returns the numbers, or what is wrong with the value.
struct Match {
    std::vector<double> numbers;
    std::string error; // empty when the value matches
};
Match matchValue(std::string_view value, std::string_view pattern);

} // namespace airport
