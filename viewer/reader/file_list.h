#pragma once

#include <string>
#include <vector>

namespace tarnbrook {

// The rows of the controls panel's file list: one per loaded file, named by the file name
// without its folder. A section's listRow indexes these rows, and a row's check decides whether
// its sections are drawn and exported.
struct FileRow {
    std::string name;
    bool checked = true;
};

class FileList {
public:
    int size() const { return static_cast<int>(rows_.size()); }
    // Adds a checked row named after the path's last component; returns its index.
    int add(const std::string& path);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    const std::vector<FileRow>& rows() const { return rows_; }
    void clear() { rows_.clear(); }

private:
    std::vector<FileRow> rows_;
};

// The part of a path after its last "/" or backslash: paths may come in either style.
std::string fileNameOfPath(const std::string& path);

} // namespace tarnbrook
