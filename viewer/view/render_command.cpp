#include "viewer/view/render_command.h"

#include "viewer/reader/client_size_port.h"
#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/view_geometry.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <charconv>
#include <optional>

namespace tarnbrook {

namespace {

// "WxH" with both sides from 1 to 16384.
std::optional<ViewSize> parseSize(const std::string& text) {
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

constexpr const char* kUsage = "usage: tarnbrook --render OUT.png [--size WxH] PATH...\n";

} // namespace

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--render")
        ++i;
    if (i >= args.size()) {
        err << kUsage;
        return 2;
    }
    const std::string output = args[i++];
    ViewSize size{1024, 768};
    std::vector<std::string> paths;
    for (; i < args.size(); ++i) {
        if (args[i] == "--size") {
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

    CTarnbrookDoc doc;
    FixedClientSize client(ClientSize{size.width, size.height});
    doc.setClientSizePort(&client);
    for (const std::string& path : paths)
        doc.OpenTerrainFile(path, true, false);
    if (doc.fileList().size() == 0) {
        err << "Nothing could be read from the given paths.\n";
        return 1;
    }
    fitAll(doc, size.width, size.height);

    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const DrawOptions options;
    {
        QPainter painter(&image);
        MapPainter(doc, options).paint(painter, QSize(size.width, size.height));
    }
    if (!image.save(QString::fromStdString(output), "PNG")) {
        err << "Could not write " << output << "\n";
        return 1;
    }
    out << "Wrote " << output << " (" << size.width << "x" << size.height << ", " << doc.fileList().size()
        << " file" << (doc.fileList().size() == 1 ? "" : "s") << ")\n";
    return 0;
}

} // namespace tarnbrook
