/*
 * Writes the text of one VTP data area holding a single polygon, either a wide line or a filled
 * area, into a TextOut. The std::string versions wrap the string in a StringTextOut to get the
 * same output. Both kinds share the data area head and the point count line. The wide line frames
 * its points with an opening point just off the first one and an approach point just before the
 * last one.
 */
#include "generator/writers/vtp_polygon_text.h"

#include "generator/writers/vtp_text.h"

#include <algorithm>
#include <string_view>

namespace varnock {

namespace {

// The head both kinds share: one data area of method 2 with one layer, one texture, one polygon.
void appendDataAreaHead(TextOut& out, const VtpStyle& style) {
    appendLine(out);
    appendLine(out);
    appendLine(out, "VTPDataArea 1, 1, 0, 0");
    appendLine(out, "VTPLayer" + num(style.layer) + ", 0");
    appendLine(out, "VTPNumTexturesInLayer 1, 0");
    appendLine(out, "VTPTextureId " + num(style.textureIndex) + ", 0");
    appendLine(out, "VTPPolyCount 1, 0 ");
    appendLine(out);
}

// `kind` is 1 for a line and 0 for a fan.
void appendItemCount(TextOut& out, int items, int kind) {
    const std::string tail = ", " + trimmedNum(kind) + ", 0";
    // Counts below kMethod2Extended fit on the method 2 line. Larger counts write 31 there and put
    // the rest of the count on an extended line.
    if (items < kMethod2Extended) {
        appendLine(out, "VTPPolyMethod2 " + num(items) + tail);
        return;
    }
    appendLine(out, "VTPPolyMethod2 31" + tail);
    appendLine(out, "VTPPolyMethod2Ex " + num(items - kMethod2Extended));
    appendLine(out);
}

// Moves last one unit towards previous, or keeps it when the two are equal: last 10 and previous 4
// give 9.
int towards(int last, int previous) {
    if (last > previous)
        return last - 1;
    if (last < previous)
        return last + 1;
    return last;
}

// Nearly every line of a large file is one of these, so it is formatted in place.
void appendWidePoint(TextOut& out, VtpPoint p, bool widthFollows) {
    static constexpr std::string_view head = "VTPWidePoint ";
    static constexpr std::string_view tail = ", 0\r\n";
    const std::string_view middle = widthFollows ? ", 1, " : ", 0, ";
    // Reserves room for 12 characters per coordinate, then hands the end of what was written to
    // commit.
    char* at = out.room(head.size() + 2 * 12 + middle.size() + tail.size());
    at = std::copy(head.begin(), head.end(), at);
    at = formatNum(at, p.x);
    at = std::copy(middle.begin(), middle.end(), at);
    at = formatNum(at, p.y);
    at = std::copy(tail.begin(), tail.end(), at);
    out.commit(at);
}

} // namespace

VtpPoint approachPoint(VtpPoint previous, VtpPoint last) {
    return {towards(last.x, previous.x), towards(last.y, previous.y)};
}

void writeWideLine(TextOut& out, const std::vector<VtpPoint>& points, const VtpStyle& style) {
    // n is the index of the last point, and points[1] is read, so at least two points are needed.
    const int n = static_cast<int>(points.size()) - 1;
    appendDataAreaHead(out, style);
    // P0, the opening point, P1 ... Pn-1, the approach point and Pn.
    appendItemCount(out, n + 3, 1);
    const VtpPoint first = points[0];
    appendWidePoint(out, first, true);
    appendLine(out, "VTPWidePointWidth 1");
    // The opening point lies one unit past the first point in both x and y.
    appendWidePoint(out, {first.x + 1, first.y + 1}, true);
    appendLine(out, "VTPWidePointWidth " + num(style.width));
    appendWidePoint(out, points[1], true);
    appendLine(out, "VTPWidePointWidth " + num(style.width));
    for (int k = 2; k < n; ++k)
        appendWidePoint(out, points[static_cast<std::size_t>(k)], false);
    const VtpPoint last = points[static_cast<std::size_t>(n)];
    appendWidePoint(out, approachPoint(points[static_cast<std::size_t>(n - 1)], last), false);
    appendWidePoint(out, last, true);
    appendLine(out, "VTPWidePointWidth 0");
    appendLine(out);
}

void writeArea(TextOut& out, const std::vector<VtpPoint>& points, const VtpStyle& style) {
    int n = static_cast<int>(points.size());
    // A last point that repeats the first is dropped, so five points with equal ends give four
    // items.
    if (n > 1 && points.back() == points.front())
        --n;
    appendDataAreaHead(out, style);
    appendItemCount(out, n, 0);
    for (int k = 0; k < n; ++k) {
        const VtpPoint p = points[static_cast<std::size_t>(k)];
        out += "VTPPointXY2 ";
        appendNum(out, p.x);
        out += ", ";
        appendNum(out, p.y);
        out += kEol;
    }
}

void appendWideLine(std::string& out, const std::vector<VtpPoint>& points, const VtpStyle& style) {
    StringTextOut text(out);
    writeWideLine(text, points, style);
}

void appendArea(std::string& out, const std::vector<VtpPoint>& points, const VtpStyle& style) {
    StringTextOut text(out);
    writeArea(text, points, style);
}

} // namespace varnock
