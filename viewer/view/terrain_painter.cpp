/*
 * Draws terrain under the map for each checked elevation section that has a library context. It
 * works out which tiles at the section's LOD fall inside the client area and asks the library for
 * height, light or class blocks. It turns those blocks into 555 pixels as grey, palette colour,
 * land class or light shading, and draws them scaled to the view. Finished tile images go into the
 * section's cache slots and are reused until their sampling no longer suits the current scale. One
 * ClassCover serves all sections of a paint and keeps the last class block. The library holds a
 * current context, so every query is preceded by TMFSetContext.
 */
#include "viewer/view/terrain_painter.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/terrain_tiles.h"
#include "viewer/view/view_geometry.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tarnbrook {

namespace {

// Bit values tested against options.terrainFlags(). Grey, colour, landclass and light pick the
// kind of tile, and blend changes how colour and class tiles are averaged.
constexpr int kGrey = 1, kColour = 2, kLandclass = 4, kLight = 8, kBlend = 16;
constexpr double kLod13Width = 0.0146484375;    // degrees of longitude
constexpr double kLod13Height = 0.010986328125; // degrees of latitude

// A tile image kept in a section's cache slot.
class TileImage : public CachedTile {
public:
    TileImage(QImage image, int n) : image(std::move(image)), n(n) {}
    QImage image;
    // The sampling side the image was made at; tileImageStale compares it with the current tile
    // size to decide whether to remake the image.
    int n;
};

struct Freed {
    // RenderBlock hands each block the library returns to std::free when the block goes out of
    // scope.
    void operator()(void* p) const { std::free(p); }
};
using RenderBlock = std::unique_ptr<void, Freed>;

// One tile of one section: its north-west LOD13 cell and the corners the library is asked about.
struct Tile {
    // x counts LOD13 columns east from 180 W and y counts rows south from 90 N. cells is the tile
    // side, a power of two set by the section's LOD.
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t cells = 1; // LOD13 cells along a side
    double north() const { return 90.0 - static_cast<double>(y) * kLod13Height; }
    double west() const { return static_cast<double>(x) * kLod13Width - 180.0; }
    // The corner of the tile's last LOD13 cell.
    double south() const { return 90.0 - static_cast<double>(y + cells - 1) * kLod13Height; }
    // For example, with x 8 and cells 4, east is the west edge of column 11. A query from west to
    // east then spans the tile's own cells without reaching column 12.
    double east() const { return static_cast<double>(x + cells - 1) * kLod13Width - 180.0; }
};

// LOD13 column and row of a longitude and latitude, as fractions.
double lod13X(double longitude) {
    // The inverse of Tile::west: lod13X(tile.west()) gives tile.x back.
    return (longitude + 180.0) / kLod13Width;
}
double lod13Y(double latitude) {
    return (90.0 - latitude) / kLod13Height;
}

// The class data covering the tiles of one paint, fetched again only when the covering block
// changes from one tile to the next.
class ClassCover {
public:
    ClassCover(const CTarnbrookDoc& doc, const TmfRenderApi& tmf) : doc_(doc), tmf_(tmf) {}

    // The block covering a tile, or nothing.
    const ClassBlock* find(const Tile& tile) {
        for (std::size_t k = 0; k < doc_.m_tmfClassSections.size(); ++k) {
            const TerrainSection& section = doc_.m_tmfClassSections[k];
            if (!doc_.fileList().isChecked(section.listRow))
                continue;
            if (section.tmfContext) {
                // The library works on one current context, so the context is set before each
                // query.
                tmf_.TMFSetContext(section.tmfContext);
                const std::int32_t id = tmf_.TMFHitTest(tile.north(), tile.west(), tile.south(), tile.east());
                // A hit id of 0 means the section has nothing at the tile.
                if (id != 0)
                    return fetchRendered(k, id, tile);
            } else if (overlaps(section, tile)) {
                return useGrid(k);
            }
        }
        return nullptr;
    }

private:
    static bool overlaps(const TerrainSection& grid, const Tile& tile) {
        // The tile's last cell is compared against the grid's edges, strictly on the east and
        // south sides. A tile that starts exactly on a grid's east or south edge therefore goes to
        // the grid beside it.
        return tile.west() < eastEdgeOf(grid) && westEdgeOf(grid) <= tile.east() &&
               tile.south() <= grid.north && grid.south < tile.north();
    }

    const ClassBlock* fetchRendered(std::size_t k, std::int32_t id, const Tile& tile) {
        // The same section and hit id reuse the last answer, a failed one included, so a run of
        // tiles inside one block renders that block once.
        if (key_ == std::make_pair(k, id))
            return block_.bytes ? &block_ : nullptr;
        key_ = {k, id};
        const TerrainSection& section = doc_.m_tmfClassSections[k];
        // The class render has its class flag set and no shading, and it spans the tile's corner
        // cells.
        rendered_.reset(tmf_.TMFRender(section.data.data(), section.textures.data(), tile.north(),
                                       tile.west(), tile.south(), tile.east(), 1, 0, 0, 0));
        // The block's LOD is read back from the library after the render.
        const int lod = tmf_.TMFLOD();
        block_ = ClassBlock{};
        // Outside 0 to 13, the shift below would be negative or larger than the LOD13 range.
        if (!rendered_ || lod < 0 || lod > 13)
            return nullptr;
        // The block is the library's cell holding the tile's corner, which lies at that cell's own
        // corner; the section's corner is right only for a section of one cell.
        const int shift = 13 - lod;
        // Rounds the tile's cell down to the block's grid. At LOD 10 the shift is 3, so column 45
        // gives 40.
        block_ = ClassBlock{static_cast<const std::uint8_t*>(rendered_.get()),
                            tmf_.TMFPWidth(),
                            tmf_.TMFPHeight(),
                            lod,
                            tile.x >> shift << shift,
                            tile.y >> shift << shift};
        // A size out of range drops the block by clearing its bytes, which find then reports as
        // nothing.
        if (block_.width < 1 || block_.height < 1 || block_.width > kBlockSide || block_.height > kBlockSide)
            block_.bytes = nullptr;
        return block_.bytes ? &block_ : nullptr;
    }

    const ClassBlock* useGrid(std::size_t k) {
        if (key_ == std::make_pair(k, std::int32_t{-1}))
            return &block_;
        // -1 stands for a grid in the key.
        key_ = {k, -1};
        // A grid block points into the section's own data, so the last rendered block is freed.
        rendered_.reset();
        const TerrainSection& grid = doc_.m_tmfClassSections[k];
        constexpr int kGridLod = 5;
        block_ = ClassBlock{grid.data.data(),
                            kBlockSide,
                            kBlockSide,
                            kGridLod,
                            cellOriginX(westEdgeOf(grid), kGridLod),
                            cellOriginY(grid.north, kGridLod)};
        // A grid smaller than a full kBlockSide square is refused.
        if (grid.data.size() < static_cast<std::size_t>(kBlockSide) * kBlockSide)
            block_.bytes = nullptr;
        return block_.bytes ? &block_ : nullptr;
    }

    const CTarnbrookDoc& doc_;
    const TmfRenderApi& tmf_;
    // No real section has SIZE_MAX as its index, so the first lookup renders or builds its block.
    std::pair<std::size_t, std::int32_t> key_{SIZE_MAX, 0};
    // Owns the bytes that block_ points at for a rendered section. Resetting it frees them, so
    // block_ is rebuilt straight after.
    RenderBlock rendered_;
    ClassBlock block_;
};

// Paints the tiles of one elevation section.
class SectionPainter {
public:
    SectionPainter(QPainter& painter, CTarnbrookDoc& doc, const TmfRenderApi& tmf, const Palette& palette,
                   int flags, ClassCover& classes)
        : painter_(painter), doc_(doc), tmf_(tmf), palette_(palette), flags_(flags), classes_(classes),
          s_(scaleOf(doc)) {}

    void paint(TerrainSection& section, const QSize& surface) {
        tmf_.TMFSetContext(section.tmfContext);
        // The section's LOD sets the tile size for the whole section. lod_, side_, p_ and
        // sampling_ hold for its tiles until the next section's paint.
        lod_ = tmf_.TMFLOD();
        if (lod_ < 0 || lod_ > 13 || !(s_ > 0.0))
            return;
        const std::int64_t cells = std::int64_t{1} << (13 - lod_);
        // t is the tile's width in pan units, 256 to a LOD13 cell.
        const double t = 256.0 * static_cast<double>(cells);
        // Adding one unit to the tile and 0.9 before truncation lets each tile reach at least to
        // where the next one starts. At LOD 13 with s_ 1, t is 256 and the side is 257.9, drawn as
        // 257 pixels while tiles start 256 apart.
        side_ = (t + 1) * s_ + 0.9;
        p_ = truncToInt32(std::max(side_, 1.0));
        // The sampling is chosen from the whole-pixel tile side, which is at least 1.
        sampling_ = tileSampling(p_);

        // The client area in LOD13 cells, cut to the section's extent: no tile outside it can hit.
        const double left = (doc_.m_minCellX * kUnitsPerCell - doc_.m_panX) / 256.0;
        const double top = (doc_.m_minCellY * kUnitsPerCell - doc_.m_panY) / 256.0;
        const double x0 = std::max(left, lod13X(westEdgeOf(section)));
        const double x1 = std::min(left + surface.width() / s_ / 256.0, lod13X(eastEdgeOf(section)));
        const double y0 = std::max(top, lod13Y(section.north));
        const double y1 = std::min(top + surface.height() / s_ / 256.0, lod13Y(section.south));
        // Also false when a value is NaN, so nothing is drawn in that case.
        if (!(x0 < x1 && y0 < y1))
            return;
        // floor rather than truncation puts a negative cell position in the tile before zero, not
        // in tile 0.
        const auto first = [cells](double v) { return static_cast<std::int64_t>(std::floor(v / cells)); };
        // Tiles are drawn from south-east to north-west. Each tile's overlap onto its east and
        // south neighbours is therefore painted after them and stays on top.
        for (std::int64_t ty = first(y1); ty >= first(y0); --ty)
            for (std::int64_t tx = first(x1); tx >= first(x0); --tx)
                paintTile(section, Tile{tx * cells, ty * cells, cells});
    }

private:
    void paintTile(TerrainSection& section, const Tile& tile) {
        tmf_.TMFSetContext(section.tmfContext);
        // Only the tile's north-west cell is hit-tested, and a tile with no data there is skipped.
        if (tmf_.TMFHitTest(tile.north(), tile.west(), tile.north(), tile.west()) == 0)
            return;
        TmfCacheEntry* slot = nullptr;
        // A slot already holding this tile is reused; failing that, the first empty slot, marked
        // by -1, -1.
        for (TmfCacheEntry& entry : section.tmfCache)
            if (entry.tileX == tile.x && entry.tileY == tile.y)
                slot = &entry;
        if (!slot)
            for (TmfCacheEntry& entry : section.tmfCache)
                if (entry.tileX == -1 && entry.tileY == -1 && !slot)
                    slot = &entry;
        // Slot contents that are not a TileImage count as no cached image.
        auto* cached = slot ? dynamic_cast<TileImage*>(slot->tile.get()) : nullptr;
        std::unique_ptr<TileImage> uncached;
        // A cached image is remade when the tile's on-screen size no longer suits the size it was
        // sampled at.
        if (!cached || tileImageStale(cached->n, p_)) {
            std::unique_ptr<TileImage> made = makeTile(section, tile);
            if (!made)
                return;
            if (slot) {
                slot->tileX = static_cast<std::int32_t>(tile.x);
                slot->tileY = static_cast<std::int32_t>(tile.y);
                slot->tile = std::move(made);
                cached = static_cast<TileImage*>(slot->tile.get());
            } else {
                // With every slot taken, the tile is made for this paint and dropped after
                // drawing, so it is made again on the next paint.
                uncached = std::move(made);
                cached = uncached.get();
            }
        }
        // The tile's offset from the document's minimum cell in LOD13 columns (32 to a document
        // cell), times 256 pan units, plus the pan, times the scale.
        const int x =
            truncToInt32(((static_cast<double>(tile.x) - doc_.m_minCellX * 32.0) * 256.0 + doc_.m_panX) * s_);
        const int y =
            truncToInt32(((static_cast<double>(tile.y) - doc_.m_minCellY * 32.0) * 256.0 + doc_.m_panY) * s_);
        // The size is truncated from side_, so it is the same for all tiles of the section.
        const int size = truncToInt32(side_);
        painter_.drawImage(QRect(x, y, size, size), cached->image);
    }

    std::unique_ptr<TileImage> makeTile(const TerrainSection& section, const Tile& tile) {
        TilePixels pixels;
        // Land class wins over the other kinds, and colour comes next. Grey is used when neither
        // colour nor light is set, while light alone starts from a flat grey base for shading.
        if (flags_ & kLandclass) {
            pixels = landclassPixels(tile);
        } else if ((flags_ & kColour) || !(flags_ & kLight)) {
            RenderBlock heights = render(section, tile, 0, 0);
            if (!heights)
                return nullptr;
            const auto* samples = static_cast<const std::int16_t*>(heights.get());
            pixels = (flags_ & kColour) ? colourTile(samples, sampling_, palette_, flags_ & kBlend)
                                        : greyTile(samples, sampling_);
        } else {
            pixels.assign(static_cast<std::size_t>(sampling_.n) * sampling_.n, kShadedGreyBase);
        }
        if (flags_ & kLight) {
            tmf_.TMFSetContext(section.tmfContext);
            // The DY set before the light render is the tile width in pan units divided by 64. At
            // LOD 13 that is 256 / 64 = 4.
            tmf_.TMFSetDY(static_cast<std::int32_t>((256 << (13 - lod_)) / 64));
            // A failed light render leaves the tile unshaded rather than dropping it.
            if (RenderBlock light = render(section, tile, 0, 1))
                shadeTile(pixels, static_cast<const std::uint16_t*>(light.get()), sampling_);
        }
        // This QImage only wraps pixels. convertToFormat makes a copy that the tile owns, which is
        // needed because pixels is freed on return.
        QImage image(reinterpret_cast<const uchar*>(pixels.data()), sampling_.n, sampling_.n,
                     sampling_.n * static_cast<int>(sizeof(Pixel555)), QImage::Format_RGB555);
        return std::make_unique<TileImage>(image.convertToFormat(QImage::Format_RGB32), sampling_.n);
    }

    TilePixels landclassPixels(const Tile& tile) {
        const ClassBlock* block = classes_.find(tile);
        if (!block)
            return TilePixels(static_cast<std::size_t>(sampling_.n) * sampling_.n, kNoClassPixel);
        // Averaging class cells needs the blend flag and a LOD13 cell wider than one screen pixel.
        const bool average = (flags_ & kBlend) && 256.0 * s_ > 1.0;
        return landclassTile(*block, tile.x, tile.y, lod_, sampling_, average);
    }

    RenderBlock render(const TerrainSection& section, const Tile& tile, int classFlag, int shadingFlag) {
        tmf_.TMFSetContext(section.tmfContext);
        // Heights and light are asked for at the tile's north-west corner alone, passed as both
        // corners.
        return RenderBlock(tmf_.TMFRender(section.data.data(), section.textures.data(), tile.north(),
                                          tile.west(), tile.north(), tile.west(), classFlag, shadingFlag, 0,
                                          0));
    }

    QPainter& painter_;
    CTarnbrookDoc& doc_;
    const TmfRenderApi& tmf_;
    const Palette& palette_;
    const int flags_;
    ClassCover& classes_;
    const double s_;
    // Set per section by paint before any tile is drawn.
    int lod_ = 0;
    double side_ = 0.0;
    int p_ = 1;
    TileSampling sampling_;
};

} // namespace

void TerrainPainter::paint(QPainter& painter, CTarnbrookDoc& doc, const DrawOptions& options,
                           const QSize& surface) {
    const TmfRenderApi* tmf = doc.tmfRender();
    const int flags = options.terrainFlags();
    // With no library or no terrain option set, nothing is drawn.
    if (!tmf || flags == 0)
        return;
    // The fallback palette is built only when no palette was set.
    const Palette fallback = palette_ ? Palette{} : fallbackPalette();
    painter.save();
    // Scaled tiles are drawn without smoothing. The save and restore keep that hint from outliving
    // the terrain pass.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // One ClassCover serves the whole paint, so consecutive tiles share its last class block,
    // across sections too.
    ClassCover classes(doc, *tmf);
    SectionPainter sections(painter, doc, *tmf, palette_ ? *palette_ : fallback, flags, classes);
    for (TerrainSection& section : doc.m_tmfElevationSections)
        if (section.tmfContext && doc.fileList().isChecked(section.listRow))
            sections.paint(section, surface);
    painter.restore();
}

} // namespace tarnbrook
