#pragma once

#include <QImage>
#include <QSize>

#include <string>

class QPainter;

namespace tarnbrook {

class CTarnbrookDoc;

// The hidden image behind the map that answers "what lies under the mouse": while painting, the
// heights of LWM polygons or the landclass of TMF class sections are drawn into it as colours,
// and the status bar reads back the one pixel under the mouse.
class InfoImage {
public:
    // Before a paint: makes the image the surface's size for the "Additional Info" choice, white
    // throughout. False (and no image) for "None" or an empty surface.
    bool begin(const QSize& surface, int infoType);

    QImage& image() { return image_; }
    int infoType() const { return infoType_; }

    // The status text for a point of the view: "%d m", "%d (%s)" or empty.
    std::string readout(int x, int y) const;

private:
    QImage image_;
    int infoType_ = 0;
};

// The colour a 15-bit signed height is drawn with: its bits 0-4, 5-9 and 10-14 in the top five
// bits of red, green and blue. Heights beyond 15 bits wrap.
QColor heightInfoColour(int height);
// A height read back from such a colour (white is -1).
int heightFromInfo(QRgb pixel);
// The status text of a pixel for the choice.
std::string infoText(int infoType, QRgb pixel);

// Draws the landclass of the checked TMF class sections into the info image: each class value c
// as the grey c, c, c.
void paintClassInfo(QPainter& info, const CTarnbrookDoc& doc, const QSize& surface);

} // namespace tarnbrook
