/*
 * Keeps the controls panel's file rows; a row index outside the list reads as unchecked and is
 * ignored when set, so callers need no range check of their own.
 */
#include "viewer/reader/file_list.h"

namespace tarnbrook {

std::string fileNameOfPath(const std::string& path) {
    // A path with no separator comes back whole, and one ending in a separator gives an empty
    // name.
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

int FileList::add(const std::string& path) {
    rows_.push_back(FileRow{fileNameOfPath(path), true});
    return size() - 1;
}

bool FileList::isChecked(int row) const {
    return row >= 0 && row < size() && rows_[static_cast<std::size_t>(row)].checked;
}

void FileList::setChecked(int row, bool checked) {
    if (row >= 0 && row < size())
        rows_[static_cast<std::size_t>(row)].checked = checked;
}

} // namespace tarnbrook
