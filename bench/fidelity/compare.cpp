// fidelity_compare TRUTH.pgm RENDER.png RENDER.pgw WEST EAST SOUTH NORTH [PICTURE.png]
//
// Compares the water of a rendered scenery picture with a true water mask. The mask is a binary
// PGM (P5) of the project bitmap's size, 255 for water and 0 for land; its pixel (x, y) lies at
// WEST + x * (EAST - WEST) / (w - 1), NORTH - y * (NORTH - SOUTH) / (h - 1), as the generator
// places its pixels. The picture is placed by its world file. Pixels within 2 pixels of the
// shore in the mask are left out. Prints one line: IoU, true water fraction, scenery water
// fraction, pixels compared, pixels the picture left undecided. With PICTURE.png it also draws the
// truth beside the scenery at a quarter of the bitmap's size.
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool readPgm(const std::string& path, int& w, int& h, std::vector<unsigned char>& data) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> w >> h >> maxValue) || magic != "P5" || w < 2 || h < 2)
        return false;
    in.get();
    data.resize(static_cast<std::size_t>(w) * h);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())));
}

// 1 water, 0 land, -1 neither (grid lines, outlines, outside the data).
int classify(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (b > r + 40 && b > g + 20)
        return 1;
    if (g > r + 40 && g > b + 40)
        return 0;
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::cerr << "usage: fidelity_compare TRUTH.pgm RENDER.png RENDER.pgw WEST EAST SOUTH NORTH [PICTURE.png]\n";
        return 2;
    }
    int w = 0, h = 0;
    std::vector<unsigned char> truth;
    if (!readPgm(argv[1], w, h, truth)) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    QImageReader::setAllocationLimit(1024); // megabytes: the renders are large
    const QImage image(QString::fromLocal8Bit(argv[2]));
    std::ifstream world(argv[3]);
    double a = 0, b = 0, c = 0, e = 0, lon0 = 0, lat0 = 0;
    if (image.isNull() || !(world >> a >> b >> c >> e >> lon0 >> lat0) || a <= 0 || e >= 0) {
        std::cerr << "cannot read the picture or its world file\n";
        return 1;
    }
    const double west = std::atof(argv[4]), east = std::atof(argv[5]);
    const double south = std::atof(argv[6]), north = std::atof(argv[7]);

    auto water = [&](int x, int y) { return truth[static_cast<std::size_t>(y) * w + x] != 0; };
    // Distance to the shore: pixels with a 4-neighbour of the other kind are the shore.
    std::vector<unsigned char> nearShore(truth.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool s = (x > 0 && water(x - 1, y) != water(x, y)) || (x + 1 < w && water(x + 1, y) != water(x, y)) ||
                           (y > 0 && water(x, y - 1) != water(x, y)) || (y + 1 < h && water(x, y + 1) != water(x, y));
            if (!s)
                continue;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        nearShore[static_cast<std::size_t>(y + dy) * w + x + dx] = 1;
        }

    long both = 0, either = 0, trueWater = 0, sceneWater = 0, counted = 0, undecided = 0;
    std::vector<unsigned char> scene(truth.size(), 0);
    for (int y = 0; y < h; ++y) {
        const double lat = north - y * (north - south) / (h - 1);
        const int ry = static_cast<int>(std::floor((lat - lat0) / e + 0.5));
        for (int x = 0; x < w; ++x) {
            const double lon = west + x * (east - west) / (w - 1);
            const int rx = static_cast<int>(std::floor((lon - lon0) / a + 0.5));
            // The picture at the pixel, else the most common decided colour around it.
            int kind = -1;
            for (int r = 0; r <= 3 && kind < 0; ++r) {
                int votes[2] = {0, 0};
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int px = rx + dx, py = ry + dy;
                        if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                            continue;
                        const int k = classify(image.pixel(px, py));
                        if (k >= 0)
                            ++votes[k];
                    }
                if (votes[0] + votes[1] > 0)
                    kind = votes[1] > votes[0] ? 1 : 0;
            }
            const bool decided = kind >= 0;
            scene[static_cast<std::size_t>(y) * w + x] = kind == 1;
            if (nearShore[static_cast<std::size_t>(y) * w + x])
                continue;
            if (!decided)
                ++undecided; // nothing drawn there: no water
            const bool t = water(x, y), s = kind == 1;
            ++counted;
            trueWater += t;
            sceneWater += s;
            both += t && s;
            either += t || s;
        }
    }
    if (const char* errors = std::getenv("FIDELITY_ERRORS")) {
        // Full size, for looking at where the scenery goes wrong: water and land where both agree,
        // red where water was missed, magenta where land became water, paler within the shore band.
        QImage picture(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t k = static_cast<std::size_t>(y) * w + x;
                const bool t = truth[k] != 0, s = scene[k] != 0;
                QRgb colour = t == s ? (t ? qRgb(60, 110, 210) : qRgb(215, 210, 180))
                                     : (t ? qRgb(220, 30, 30) : qRgb(220, 30, 220));
                if (nearShore[k])
                    colour = qRgb((qRed(colour) + 255) / 2, (qGreen(colour) + 255) / 2, (qBlue(colour) + 255) / 2);
                picture.setPixel(x, y, colour);
            }
        picture.save(QString::fromLocal8Bit(errors), "PNG");
    }
    if (argc == 9) {
        // Truth on the left, scenery on the right, each a quarter of the size, a gap between.
        const int qw = w / 4, qh = h / 4, gap = 8;
        QImage picture(2 * qw + gap, qh, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < qh; ++y)
            for (int x = 0; x < qw; ++x) {
                int t = 0, s = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const std::size_t k = static_cast<std::size_t>(4 * y + dy) * w + 4 * x + dx;
                        t += truth[k] != 0;
                        s += scene[k];
                    }
                const QRgb water = qRgb(60, 110, 210), land = qRgb(215, 210, 180);
                picture.setPixel(x, y, t >= 8 ? water : land);
                picture.setPixel(qw + gap + x, y, s >= 8 ? water : land);
            }
        if (!picture.save(QString::fromLocal8Bit(argv[8]), "PNG")) {
            std::cerr << "cannot write " << argv[8] << "\n";
            return 1;
        }
    }
    std::printf("%.4f %.4f %.4f %ld %ld\n", either ? static_cast<double>(both) / either : 1.0,
                counted ? static_cast<double>(trueWater) / counted : 0.0,
                counted ? static_cast<double>(sceneWater) / counted : 0.0, counted, undecided);
    return 0;
}
