#include "generator/editor/bitmap_file.h"

#include "generator/model/bmp_file.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"
#include "generator/tracing/read_in.h"

#include <new>

namespace varnock {

PaletteEntry noVtpColourEntry(const std::string& box) {
    if (box == "green")
        return {0, 255, 0};
    if (box == "blue")
        return {0, 0, 255};
    return {255, 0, 0};
}

namespace {

// The bitmap as the editor holds it, built from a checked file; throws std::bad_alloc when the
// machine cannot give the memory, before anything outside is touched.
EditorBitmap editorBitmapOf(const BmpView& view, std::vector<std::uint8_t> bytes, Reporter& reporter) {
    const int w = view.width();
    const int h = view.height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The file holds the bottom row first; rows are taken in that order.
    for (int y = h - 1; y >= 0; --y) {
        std::copy_n(view.row(y), w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
        if ((h - y) % 500 == 0)
            reporter.print("            Reading line " + formatNumber(h - y));
    }
    BitmapFileLayout layout;
    layout.firstRowOffset = view.rowOffset(0);
    layout.rowStep = h > 1 ? static_cast<std::ptrdiff_t>(view.rowOffset(1)) -
                                 static_cast<std::ptrdiff_t>(view.rowOffset(0))
                           : 0;
    layout.paletteOffset = view.paletteOffset();
    layout.paletteEntries = view.paletteEntries();
    return EditorBitmap(w, h, std::move(pixels), view.palette(), std::move(bytes), layout);
}

// Samples on a 5 x 5 lattice (about 25 pixels); a bitmap whose background is another index than 0
// shows up as many samples above 0.
bool backgroundMayNotBeZero(const EditorBitmap& b) {
    // A bitmap narrower than 3 pixels would give a step of 0 and never leave its first sample.
    const int stepX = std::max(1, static_cast<int>(R(b.width() / 5.0)));
    const int stepY = std::max(1, static_cast<int>(R(b.height() / 5.0)));
    int set = 0;
    for (int y = 0; y <= b.height() - 1; y += stepY) {
        for (int x = 0; x <= b.width() - 1; x += stepX) {
            if (b.at(x, y) > 0)
                ++set;
        }
    }
    return set / 25.0 > 0.2;
}

} // namespace

LoadResult loadEditorBitmap(const EditorFile& file, const std::string& noVtpColour, EditorBitmap& bitmap,
                            LineTypeTable& table, Reporter& reporter) {
    LoadResult result;
    reporter.print("    Loading bitmap....");
    std::vector<std::uint8_t> bytes = readFileBytes(file.path);
    if (bytes.empty()) {
        result.outcome = LoadOutcome::FileNotFound;
        reporter.status("File not found! " + describedPath(file.name, file.path));
        return result;
    }
    const BmpCheck check = checkBmp(bytes);
    if (!check.view) {
        result.outcome = LoadOutcome::Refused;
        reporter.status(check.refusal);
        return result;
    }
    result.width = check.view->width();
    result.height = check.view->height();
    if (result.width == 0 || result.height == 0) {
        result.outcome = LoadOutcome::Refused;
        reporter.status("Bitmap refused: the file holds no pixels.");
        return result;
    }
    if (const auto size = suggestedBitmapSize(result.width, result.height)) {
        result.outcome = LoadOutcome::SizeError;
        reporter.status(" ********* Bitmap size error ********** - suggest resizing to " +
                        formatNumber(size->first) + ", " + formatNumber(size->second));
        return result;
    }
    try {
        // The view reads the bytes where they lie; they move into the bitmap only once copied out.
        const BmpView view = *check.view;
        EditorBitmap loaded = editorBitmapOf(view, std::move(bytes), reporter);
        bitmap = std::move(loaded);
    } catch (const std::bad_alloc&) {
        result.outcome = LoadOutcome::Refused;
        reporter.status("Bitmap refused: this machine has not the memory to hold it.");
        return result;
    }

    bitmap.setPaletteEntry(kNoVtpIndex, noVtpColourEntry(noVtpColour));
    bitmap.setPaletteEntry(kNodeIndex, {255, 255, 0});
    bitmap.setPaletteEntry(kIslandIndex, {255, 0, 0});
    table.records[0].assign(1, '0'); // a short record: index 0 has no line type
    table.records[kNoVtpIndex] = kEditorNoVtpRecord;

    result.backgroundWarning = backgroundMayNotBeZero(bitmap);
    if (result.backgroundWarning)
        reporter.status(" ******* Background may not be zero index colour  *********");
    return result;
}

bool saveEditorBitmap(const EditorBitmap& bitmap, const EditorFile& file, Reporter& reporter) {
    if (!bitmap.hasFile()) {
        reporter.status(" No bitmap loaded - nothing saved.");
        return false;
    }
    reporter.print("    Saving bitmap....");
    for (int rows = 500; rows <= bitmap.height(); rows += 500)
        reporter.print("            Writing line " + formatNumber(rows));
    const std::vector<std::uint8_t> bytes = bitmap.fileBytes();
    if (!writeWholeFile(file.path, std::string(bytes.begin(), bytes.end()))) {
        reporter.status(" ************ Could not write " + file.name + " ****************");
        return false;
    }
    reporter.status(" Bitmap data saved to " + file.name);
    reporter.print("              Bitmap saved.");
    return true;
}

} // namespace varnock
