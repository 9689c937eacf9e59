#pragma once

#include "viewer/simlink/link_timing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarnbrook {

// The FSConnect program: its registered message "WM_FSCONNECT" sent to its window of class
// "FSCONNECT8". Values travel in global atoms as hexadecimal text. The message and window are
// looked up anew for every call, so a program started or ended in between is noticed.
class FsConnect {
public:
    explicit FsConnect(LinkTiming timing = {}) : timing_(timing) {}

    // Looks for the window; a window found counts as linked.
    bool find();
    bool linked() const { return linked_; }

    // The eight bytes of a variable, low byte first, as one number. None when the program is not
    // there, does not answer with an atom, or the atom's text is not an answer.
    std::optional<std::uint64_t> readVariable(std::uint32_t variable);

    // Writes a variable or a command's value; false when the program did not take it.
    bool write(std::uint32_t number, std::uint64_t value);

private:
    struct Target;
    std::optional<Target> target();

    LinkTiming timing_;
    bool linked_ = false;
};

// The value of a read's answer text: characters 5 to 12 are a 32-bit number in hexadecimal and
// the 16 characters after them the value's eight bytes, low byte first. None when the text is
// shorter or not hexadecimal there.
std::optional<std::uint64_t> fsConnectAnswerValue(const std::string& text);

// A write's atom text: "%.8X" of the number, then the value's eight bytes as "%.2X" each, low
// byte first.
std::string fsConnectWriteText(std::uint32_t number, std::uint64_t value);

} // namespace tarnbrook
