#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"

#include <filesystem>
#include <string>

namespace varnock {

// A file the editor opens: the path on this machine and the name the user knows it by, which the
// messages show.
struct EditorFile {
    std::filesystem::path path;
    std::string name;
};

// The NO VTP colour box's palette entry: "green" (0, 255, 0), "blue" (0, 0, 255), else red.
PaletteEntry noVtpColourEntry(const std::string& box);

// The record loading gives colour index 251.
inline constexpr std::string_view kEditorNoVtpRecord = "1050,  water, both, 100, 0, 3, 8, 0,  0,  no VTP";

enum class LoadOutcome {
    Loaded,
    FileNotFound, // "File not found!"
    SizeError,    // width not a multiple of 4 or height odd: the suggested size is shown
    Refused,      // not a bitmap the editor can read, or too large for this machine
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    // The size the file's header gives, for the Main panel's IMAGE SIZE boxes; 0 when not read.
    int width = 0;
    int height = 0;
    bool backgroundWarning = false;

    bool loaded() const { return outcome == LoadOutcome::Loaded; }
};

// LOAD: reads the bitmap file into `bitmap`, keeping the file's bytes for saving. The palette
// comes from the file with the editor's forced entries (251 in the NO VTP colour, 253 yellow,
// 254 red); records 0 and 251 get the editor's texts. Every check happens before anything
// changes, so a missing, damaged or badly sized file leaves bitmap and table as they were.
// Ends with the background warning when many samples of the bitmap are not index 0.
LoadResult loadEditorBitmap(const EditorFile& file, const std::string& noVtpColour, EditorBitmap& bitmap,
                            LineTypeTable& table, Reporter& reporter);

// SAVE: writes the bitmap in the layout of the file it was loaded from, safely: a failed write
// leaves the previous file whole and says so. False when nothing was written.
bool saveEditorBitmap(const EditorBitmap& bitmap, const EditorFile& file, Reporter& reporter);

} // namespace varnock
