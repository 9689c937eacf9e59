/*
 * Runs the export dialog's Save. The cells are checked against the document's loaded area first.
 * Then either the source-file exporter is called, or the cells are painted into an RGB image that
 * is turned, colour by colour, into an indexed bitmap. Bitmap painting borrows the document's zoom
 * and pan and gives them back. Each bitmap or text file is written to a temporary beside its
 * target, which replaces the target only once fully written. Messages go to the context's prompts,
 * and only the bitmap path goes on to the companion text file.
 */
#include "viewer/shell/export_routine.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/companion_text.h"
#include "viewer/shell/indexed_bitmap.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/windows_path.h"
#include "viewer/view/draw_options.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace tarnbrook {

namespace {

namespace fs = std::filesystem;

// The drawing colours are few, so each distinct one is matched against the table once.
class ColourIndexer {
public:
    // The alpha byte is dropped so a colour always finds the same entry. try_emplace inserts a
    // placeholder 0, which is replaced by the nearest table index only on the colour's first
    // sight.
    std::uint8_t operator()(QRgb pixel) {
        const QRgb colour = pixel & 0xFFFFFF;
        auto [it, added] = known_.try_emplace(colour, 0);
        if (added)
            it->second = exportColourIndex(Rgb{static_cast<std::uint8_t>(qRed(colour)),
                                               static_cast<std::uint8_t>(qGreen(colour)),
                                               static_cast<std::uint8_t>(qBlue(colour))});
        return it->second;
    }

private:
    std::unordered_map<QRgb, std::uint8_t> known_;
};

// Written beside the target and renamed over it when whole, so a failed write never leaves a
// truncated file in place of the previous one.
class SafeFile {
public:
    // The temporary is the target's name with ".part" added, opened truncated, so a leftover from
    // an earlier run is overwritten.
    explicit SafeFile(fs::path target) : target_(std::move(target)), temporary_(target_.string() + ".part") {
        stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    }
    // An uncommitted file is closed and its temporary removed, whether commit was never called or
    // its rename failed. Errors from the removal are ignored.
    ~SafeFile() {
        if (!committed_) {
            stream_.close();
            std::error_code ec;
            fs::remove(temporary_, ec);
        }
    }
    bool isOpen() const { return stream_.is_open(); }
    std::ofstream& stream() { return stream_; }
    // Closing flushes. A failed flush or any earlier failed write leaves the stream failed, and
    // the rename is then skipped. Only a successful rename marks the file committed.
    bool commit() {
        stream_.close();
        if (!stream_)
            return false;
        std::error_code ec;
        fs::rename(temporary_, target_, ec);
        committed_ = !ec;
        return committed_;
    }

private:
    fs::path target_;
    fs::path temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

// Paints with the export's zoom and pan and puts the document's own back afterwards.
void paintCells(ExportContext& context, const ExportCells& cells, int pixelsPerCell, QImage& image) {
    CTarnbrookDoc& doc = context.doc;
    // The view's zoom and pan are kept here to be put back after painting.
    const double zoom = doc.m_pixelsPerCell;
    const std::int32_t panX = doc.m_panX;
    const std::int32_t panY = doc.m_panY;
    doc.m_pixelsPerCell = pixelsPerCell;
    // Pan is in units of 8192 a cell, measured from the area's first cell, so this puts cell x0,
    // y0 at the image's top-left. With the area starting at column 100 and x0 at 102, panX is
    // -16384.
    doc.m_panX = (doc.m_minCellX - cells.x0) * 8192;
    doc.m_panY = (doc.m_minCellY - cells.y0) * 8192;
    {
        QPainter painter(&image);
        // Edges must keep the drawing colours exactly, so every pixel finds its table entry.
        painter.setRenderHint(QPainter::Antialiasing, false);
        context.paint(painter, image.size());
    }
    doc.m_pixelsPerCell = zoom;
    doc.m_panX = panX;
    doc.m_panY = panY;
}

bool exportSourceFiles(ExportContext& context, const ExportRequest& request, const ExportCells& cells) {
    SourceExportRequest source;
    // The base name comes from the native form of the typed path, so a Windows-style name works
    // here too.
    source.baseName = exportBaseName(nativeOutputPath(request.fileName).string());
    source.region = sourceExportRegion(context.doc, cells);
    source.boxes = SourceExportBoxes{context.options.drawLwm, context.options.drawVtp,
                                     context.options.minutes, context.options.adjustMs};
    const SourceExportResult result = exportSource(context.doc, source);
    // Errors from individual files are shown one by one, then the count of files saved. This path
    // returns true whatever failed.
    for (const std::string& error : result.errors)
        context.prompts.showError(error);
    context.prompts.showInfo(kExportComplete, savedReport(result.fileCount));
    return true;
}

bool writeCompanion(ExportContext& context, const ExportRequest& request, const ExportCells& cells) {
    // A name that is not .bmp has no companion, which counts as success.
    const std::optional<std::string> name = companionFileName(request.fileName);
    if (!name)
        return true;
    SafeFile file(nativeOutputPath(*name));
    if (!file.isOpen()) {
        context.prompts.showError(kTextOpenFailed);
        return false;
    }
    // The text quotes the typed name, not the native path.
    file.stream() << companionText(request.fileName, cells, request.pixelsPerCell);
    if (!file.commit()) {
        context.prompts.showError("Failed to write " + *name);
        return false;
    }
    return true;
}

bool exportBitmap(ExportContext& context, const ExportRequest& request, const ExportCells& cells) {
    // The layout is checked before anything is allocated. A picture too large for the file's
    // 32-bit fields or for the drawing limit fails with the allocation message.
    const ExportSize size = exportSize(cells, request.pixelsPerCell);
    const std::optional<BitmapLayout> layout = bitmapLayout(size.width, size.height);
    if (!layout) {
        context.prompts.showError(kAllocateFailed);
        return false;
    }
    QImage image(static_cast<int>(layout->width), static_cast<int>(layout->height), QImage::Format_RGB32);
    if (image.isNull()) {
        context.prompts.showError(kAllocateFailed);
        return false;
    }
    // A fresh 8-bit image holds index 0 everywhere, which is white.
    image.fill(Qt::white);

    // The file is opened before painting, so an unwritable path fails without drawing anything.
    SafeFile file(nativeOutputPath(request.fileName));
    if (!file.isOpen()) {
        context.prompts.showError(kOpenFailed);
        return false;
    }
    paintCells(context, cells, request.pixelsPerCell, image);

    ColourIndexer indexOf;
    // Rows are requested bottom row first, and each picture pixel becomes its table index.
    const bool written = writeIndexedBitmap(file.stream(), *layout, [&](std::uint32_t y, std::uint8_t* row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < layout->width; ++x)
            row[x] = indexOf(pixels[x]);
    });
    // A failed row write or a failed commit both leave any previous file in place.
    if (!written || !file.commit()) {
        context.prompts.showError("Failed to write " + request.fileName);
        return false;
    }
    context.prompts.showInfo(kExportComplete, kBitmapSaved);
    // The bitmap is already saved when this runs, yet a failing companion makes the export count
    // as not completed.
    return writeCompanion(context, request, cells);
}

} // namespace

ExportOutcome runExport(ExportContext& context, const ExportRequest& request) {
    // The outcome carries the checked cells even when the export is refused.
    const CheckedCells checked = checkExportCells(context.doc, request.cells);
    ExportOutcome outcome{false, checked.cells};
    if (checked.changed) {
        context.prompts.showError(kInputAltered);
        return outcome;
    }
    // Any mode other than Source takes the bitmap path.
    outcome.completed = request.mode == ExportMode::Source
                            ? exportSourceFiles(context, request, checked.cells)
                            : exportBitmap(context, request, checked.cells);
    return outcome;
}

} // namespace tarnbrook
