#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace tarnbrook {

struct NavaidRecord;
struct PaintContext;

// A navaid's icon square on the view and the text its tooltip shows, with what the radio
// commands need of it: its kind (kNdb or kVor), frequency and centre on the view.
struct NavaidTip {
    QRect rect;
    QString text;
    int kind = 0;
    double frequency = 0.0;
    QPoint centre;
};

// "NDB: NAME (IDENT 350.00)": the tooltip text of a navaid.
std::string navaidTipText(const NavaidRecord& record);

// Draws the 12 x 12 icon of every navaid of a checked set that lies within the surface's
// latitude and longitude box, centred on its position, and adds its tooltip.
void paintNavaids(PaintContext& context, std::vector<NavaidTip>* tips);

} // namespace tarnbrook
