#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fs9 {

class AircraftValues;
class NameTable;

// The FSConnect program's answers to its registered message.
//  - wParam 1 reads the variable lParam: the answer is a new atom (negative: the atom as a signed
//    16-bit number) with the text "VAR:", eight hexadecimal digits of the variable and its eight
//    bytes in hexadecimal, low byte first; 0 for a variable not served.
//  - wParam 6 writes: lParam is an atom holding eight hexadecimal digits of the variable or
//    command and the value's eight bytes as above; 1 when taken, else 0.
std::int64_t answerFsConnect(std::uint64_t wParam, std::uint64_t lParam, AircraftValues& values,
                             NameTable& atoms);

// The number and value of a write's atom text, none when it is not of the form above.
struct FsConnectWrite {
    std::uint32_t number = 0;
    std::uint64_t value = 0;
};
std::optional<FsConnectWrite> parseFsConnectWrite(const std::string& text);

} // namespace fs9
