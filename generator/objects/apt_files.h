#pragma once

#include "generator/objects/apt_text.h"

#include <filesystem>
#include <string>

namespace varnock {

class Reporter;

// The .apt output of one object pass. Airport for Windows takes at most 1401 objects a file, so
// every 1401 objects the text so far goes to a continuation file {output}_apt_{n}.apt (n = 1, 2,
// ...) and the object numbers of the next file start again at 1; what remains at the end goes to
// {output}_apt.apt. Each file begins with the header and is written whole and safely.
class AptFiles {
public:
    static constexpr int kObjectsPerFile = 1401;

    AptFiles(std::filesystem::path workingFolder, std::string output, std::string header,
             std::string visRange);

    // Adds the object's block. False when the continuation file it completed could not be
    // written; the status line then says which file.
    bool add(const PlacedObject& object, bool building, Reporter& reporter);

    // Writes {output}_apt.apt and shows "Finished creating Airport objects ..." on the status
    // line, or, when the file could not be written, says so instead and returns false.
    bool finish(Reporter& reporter);

    int objects() const { return total_; }
    // Continuation files written so far, plus the main file.
    int files() const { return continuations_ + 1; }

    std::filesystem::path mainFile() const;
    std::filesystem::path continuationFile(int n) const;

private:
    bool write(const std::filesystem::path& file, Reporter& reporter);

    std::filesystem::path folder_;
    std::string output_;
    std::string header_;
    std::string visRange_;
    std::string text_;
    int inFile_ = 0;
    int libraryObjects_ = 0;
    int buildings_ = 0;
    int total_ = 0;
    int continuations_ = 0;
};

} // namespace varnock
