/*
 * Gathers the .apt blocks of one object pass in memory and splits them across files. Each add()
 * appends one block to text_. When the current file reaches kObjectsPerFile objects, the text,
 * behind the header, goes to the next continuation file, and the per-file counters start again.
 * finish() writes whatever remains to the main file, so it is called once, after the last add().
 */
#include "generator/objects/apt_files.h"

#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/model/whole_file.h"

namespace varnock {

AptFiles::AptFiles(std::filesystem::path workingFolder, std::string output, std::string header,
                   std::string visRange)
    : folder_(std::move(workingFolder)), output_(std::move(output)), header_(std::move(header)),
      visRange_(std::move(visRange)) {}

std::filesystem::path AptFiles::mainFile() const {
    return folder_ / (output_ + "_apt.apt");
}

std::filesystem::path AptFiles::continuationFile(int n) const {
    return folder_ / (output_ + "_apt_" + std::to_string(n) + ".apt");
}

bool AptFiles::write(const std::filesystem::path& file, Reporter& reporter) {
    // Every file gets its own copy of the header in front of its blocks.
    if (writeWholeFile(file, header_ + text_))
        return true;
    reporter.status(" ************ Could not write " + file.string() + " ****************");
    return false;
}

bool AptFiles::add(const PlacedObject& object, bool building, Reporter& reporter) {
    // The pre-increment numbers each file's blocks from 1, with library objects and buildings
    // counted separately.
    text_ += building ? buildingBlock(++buildings_, object)
                      : libraryObjectBlock(++libraryObjects_, object, visRange_);
    ++total_;
    // Example: the 1401st object makes inFile_ 1401, so continuation file 1 is written, and the
    // 1402nd object becomes block 1 of the next file.
    if (++inFile_ < kObjectsPerFile)
        return true;
    if (!write(continuationFile(continuations_ + 1), reporter))
        return false;
    ++continuations_;
    text_.clear();
    inFile_ = libraryObjects_ = buildings_ = 0;
    return true;
}

bool AptFiles::finish(Reporter& reporter) {
    if (!write(mainFile(), reporter))
        return false;
    // With exactly 1401 objects, continuation 1 holds them all and the main file holds only the
    // header, which makes two files.
    const std::string fileCount =
        continuations_ == 0 ? " (one file)." : "  (" + formatNumberTrimmed(files()) + " files).";
    reporter.status("Finished creating Airport objects - (" + formatNumber(total_) +
                    " objects ).  File name: " + output_ + "_apt.apt" + fileCount);
    return true;
}

} // namespace varnock
