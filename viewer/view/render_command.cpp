/*
 * Runs the command-line render. It parses the output path, size, terrain mode, palette and input
 * paths, then opens the inputs into a document fitted to the requested size. It paints the map in
 * bands over several threads into a white image and saves it as PNG with a world file beside it.
 * Usage errors print the usage and return 2, read or write failures return 1, and success returns
 * 0 with a summary on out.
 */
#include "viewer/view/render_command.h"

#include "viewer/reader/client_size_port.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/reader/tmf_render_library.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/terrain_painter.h"
#include "viewer/view/view_geometry.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace tarnbrook {

namespace {

// "WxH" with both sides from 1 to 16384.
std::optional<ViewSize> parseSize(const std::string& text) {
    // Only the first x or X splits the text, and from_chars must consume each side exactly, so
    // "800x600" parses while "800x", "x600", "800x600px" and "8x6x4" are refused.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    ViewSize size;
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, size.width);
    const auto h = std::from_chars(text.data() + x + 1, end, size.height);
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != end)
        return std::nullopt;
    if (size.width < 1 || size.height < 1 || size.width > 16384 || size.height > 16384)
        return std::nullopt;
    return size;
}

constexpr const char* kUsage = "usage: tarnbrook --render OUT.png [--size WxH] "
                               "[--terrain colour|grey|landclass|light] [--palette NAME] PATH...\n";

// The drawing options of a terrain mode, or nothing for an unknown one.
std::optional<DrawOptions> terrainOptions(const std::string& mode) {
    DrawOptions options;
    options.drawTerrain = true;
    options.blend = true;
    // "light" is the colour terrain with the light source on; every other mode leaves it off.
    options.lightSource = mode == "light";
    if (mode == "colour" || mode == "light")
        options.terrainType = DrawOptions::kColour;
    else if (mode == "grey")
        options.terrainType = DrawOptions::kGrey;
    else if (mode == "landclass")
        options.terrainType = DrawOptions::kLandclass;
    else
        return std::nullopt;
    return options;
}

// As the window does: the given path, else the program's folder, else the system's search.
void loadTerrainLibrary(TmfRenderLibrary& library, const std::string& path) {
    if (!path.empty()) {
        // A given path is tried alone: whatever load returns, no fallback follows.
        library.load(path);
        return;
    }
    std::error_code error;
    // /proc/self/exe names the running program on Linux; if it cannot be read, the error skips
    // straight to the system search.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && library.load((program.parent_path() / kTmfRenderLibraryName).string()) ==
                      TmfRenderLibrary::Status::Loaded)
        return;
    library.load();
}

} // namespace

std::string worldFileText(const CTarnbrookDoc& doc) {
    // The map is drawn in plate carree: a cell is 360/768 degrees wide and 180/512 high. Pixel x
    // covers screen x to x + 1 (positions are cut toward zero), so its centre is at x + 0.5.
    const double s = scaleOf(doc);
    const double cellWidth = 360.0 / 768.0;
    const double cellHeight = 180.0 / 512.0;
    const double centre = 0.5 / s;
    const double longitude = ((centre - doc.m_panX) / kUnitsPerCell + doc.m_minCellX) * cellWidth - 180.0;
    const double latitude = 90.0 - ((centre - doc.m_panY) / kUnitsPerCell + doc.m_minCellY) * cellHeight;
    // Degrees per pixel: a cell's degrees spread over kUnitsPerCell units, each unit s pixels
    // wide.
    const double width = cellWidth / kUnitsPerCell / s;
    const double height = cellHeight / kUnitsPerCell / s;
    std::string text;
    char line[64];
    // Lines follow the world-file order: pixel width in degrees, two rotation terms, pixel height
    // negated because rows run south, then the centre of the top-left pixel.
    for (const double v : {width, 0.0, 0.0, -height, longitude, latitude}) {
        std::snprintf(line, sizeof line, "%.15g\n", v);
        text += line;
    }
    return text;
}

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::string& tmfRenderPath) {
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--render")
        ++i;
    if (i >= args.size()) {
        err << kUsage;
        return 2;
    }
    const std::string output = args[i++];
    ViewSize size{1024, 768};
    DrawOptions options;
    const Palette* palette = builtInPalette("Default");
    std::vector<std::string> paths;
    for (; i < args.size(); ++i) {
        if (args[i] == "--terrain" || args[i] == "--palette") {
            const bool terrain = args[i] == "--terrain";
            // A flag given last gets an empty value, which terrainOptions refuses for --terrain.
            const std::string value = i + 1 < args.size() ? args[++i] : std::string();
            // --terrain replaces every option with the mode's fresh set. --palette keeps the
            // current options and swaps only the palette, failing when builtInPalette returns
            // none.
            const auto mode = terrain ? terrainOptions(value) : std::optional<DrawOptions>(options);
            if (!terrain)
                palette = builtInPalette(value);
            if (!mode || !palette) {
                err << (terrain ? "--terrain needs colour, grey, landclass or light\n"
                                : "--palette needs Default, Blue-Yellow or Blue-Red\n")
                    << kUsage;
                return 2;
            }
            options = *mode;
        } else if (args[i] == "--size") {
            // The value is only peeked at here; i moves past it once it has parsed.
            const auto parsed = i + 1 < args.size() ? parseSize(args[i + 1]) : std::nullopt;
            if (!parsed) {
                err << "--size needs WIDTHxHEIGHT, each from 1 to 16384\n" << kUsage;
                return 2;
            }
            size = *parsed;
            ++i;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.empty()) {
        err << kUsage;
        return 2;
    }

    // Declared first so that it outlives the document, whose sections hold its contexts.
    TmfRenderLibrary library;
    CTarnbrookDoc doc;
    FixedClientSize client(ClientSize{size.width, size.height});
    doc.setClientSizePort(&client);
    if (options.drawTerrain) {
        loadTerrainLibrary(library, tmfRenderPath);
        // A missing library is a warning, not an error: the map is still drawn, without terrain.
        if (!library.api())
            err << kTmfRenderNotFound << ": drawing without terrain\n";
        doc.setTmfRender(library.api());
    }
    for (const std::string& path : paths)
        doc.OpenTerrainFile(path, true, false);
    // The run fails only when the file list is still empty after every path was opened.
    if (doc.fileList().size() == 0) {
        err << "Nothing could be read from the given paths.\n";
        return 1;
    }
    fitAll(doc, size.width, size.height);

    QImage image(size.width, size.height, QImage::Format_RGB32);
    // RGB32 has no alpha, so the white fill is what any undrawn pixel shows.
    image.fill(Qt::white);
    {
        // The painters live in this block and are destroyed before the image is saved.
        TerrainPainter terrain(palette);
        MapPainter map(doc, options);
        map.setTerrain(&terrain);
        // Hundreds of overlapping files are many layers to draw: the picture is split between
        // the processor's cores.
        map.paintInBands(image, static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));
    }
    if (!image.save(QString::fromStdString(output), "PNG")) {
        err << "Could not write " << output << "\n";
        return 1;
    }
    // The world file beside the picture, so the render can be laid over other data.
    const std::string world = std::filesystem::path(output).replace_extension(".pgw").string();
    {
        // Named after the output with its extension swapped, so out.png gets out.pgw, and trunc
        // overwrites any old one.
        std::ofstream file(world, std::ios::binary | std::ios::trunc);
        file << worldFileText(doc);
        // Closing before the check makes a failure to flush count as a write error too.
        file.close();
        if (!file) {
            err << "Could not write " << world << "\n";
            return 1;
        }
    }
    out << "Wrote " << output << " (" << size.width << "x" << size.height << ", " << doc.fileList().size()
        << " file" << (doc.fileList().size() == 1 ? "" : "s") << ")\n";
    return 0;
}

} // namespace tarnbrook
