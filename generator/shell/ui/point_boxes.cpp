/*
 * Builds the grid of labelled line edits that describe one point, with a row of step buttons under
 * it. showPoint fills every box from a PointInformation, and index and setIndex read and write the
 * INDEX box the buttons start from. The buttons do no stepping themselves: they emit stepRequested
 * or nextPolygonRequested with a signed count, and the owner acts on it.
 */
#include "generator/shell/ui/point_boxes.h"

#include "generator/display/point_information.h"
#include "generator/model/decimal_text.h"
#include "generator/shell/ui/panel_builder.h"
#include "generator/shell/ui/push_button.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace varnock {

PointBoxes::PointBoxes(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    // Two rows of boxes, so the window fits an ordinary screen; each box is wide enough for the
    // longest text it shows, minus sign included.
    int row = 0;
    int column = 0;
    int columns = 0;
    // Each call puts the caption at `row` and its edit at `row + 1`, then moves `column` on by
    // `span`. `columns` keeps the widest row reached so the button row can span it. The minimum
    // width is the pixel width of `widest` plus 14, so the longest expected text fits.
    auto box = [&](const QString& name, const QString& caption, const QString& widest, int span = 1) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest) + 14);
        grid->addWidget(label, row, column, 1, span);
        grid->addWidget(edit, row + 1, column, 1, span);
        column += span;
        columns = std::max(columns, column);
        return edit;
    };
    // INDEX starts at "0", so index() gives 0 before any point has been shown.
    index_ = box("INDEX", "INDEX", "9999999");
    index_->setText("0");
    polygon_ = box("POLYGON", "POLYGON", "9999999");
    n8x_ = box("N8X", "n8x", "9999");
    n8y_ = box("N8Y", "n8y", "9999");
    n13x_ = box("N13X", "n13x", "99999");
    n13y_ = box("N13Y", "n13y", "99999");
    x13_ = box("X13", "x13", "99999");
    y13_ = box("Y13", "y13", "99999");
    // The second caption and edit pair takes grid rows 2 and 3. It also fills eight columns: six
    // single boxes plus POSITION, which spans two. The first pair fills eight as well.
    row = 2;
    column = 0;
    latitude_ = box("LAT", "LAT", "-89.9853516");
    longitude_ = box("LONG", "LONG", "-179.9853516");
    longitudeDms_ = box("LONGDMS", "LONG d m s", "-179 59 59.99");
    bitmapXY_ = box("BITMAPXY", "BITMAP X, Y", "99999, 99999");
    vtpX_ = box("VTPX", "VTPx", "-9999999");
    vtpY_ = box("VTPY", "VTPy", "-9999999");
    // The caption is also the width sample, so the box is as wide as its column headings.
    position_ = box("POSITION", " array size      LONG            LAT", " array size      LONG            LAT", 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pushButton(this, "point--", "- -", "", [this] { emit stepRequested(-10); }));
    buttons->addWidget(pushButton(this, "point-", "-", "", [this] { emit stepRequested(-1); }));
    buttons->addWidget(pushButton(this, "point+", "+", "", [this] { emit stepRequested(1); }));
    buttons->addWidget(pushButton(this, "point++", "++", "", [this] { emit stepRequested(10); }));
    buttons->addWidget(
        pushButton(this, "NEXTPOLY", "NEXT POLY", "", [this] { emit nextPolygonRequested(1); }));
    buttons->addWidget(
        pushButton(this, "poly++", "++", "Ten polygons on", [this] { emit nextPolygonRequested(10); }));
    // The captions "- -", "-", "+" and "++" are three characters or fewer and get narrowed. "NEXT
    // POLY" keeps the style's usual width.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text().size() <= 3)
            narrow(b);
    // Row 4 sits under both caption and edit pairs and spans every column used above.
    grid->addLayout(buttons, 4, 0, 1, columns);
}

// Every box is overwritten, INDEX included, so a number typed into INDEX is replaced by the shown
// point's index.
void PointBoxes::showPoint(const PointInformation& info) {
    index_->setText(latin1(info.index));
    polygon_->setText(latin1(info.polygon));
    n8x_->setText(latin1(info.n8x));
    n8y_->setText(latin1(info.n8y));
    n13x_->setText(latin1(info.n13x));
    n13y_->setText(latin1(info.n13y));
    x13_->setText(latin1(info.x13));
    y13_->setText(latin1(info.y13));
    latitude_->setText(latin1(info.latitude));
    longitude_->setText(latin1(info.longitude));
    longitudeDms_->setText(latin1(info.longitudeDms));
    bitmapXY_->setText(latin1(info.bitmapXY));
    vtpX_->setText(latin1(info.vtpX));
    vtpY_->setText(latin1(info.vtpY));
    position_->setText(latin1(info.position));
}

// The clamp comes before the cast because converting an out-of-range double to int is undefined.
// For example, "5e12" gives 2147483647 and "-7" gives -1.
int PointBoxes::index() const {
    // A typed number beyond any store would not fit an int; it names no point either way.
    return static_cast<int>(std::clamp(decimalOr0(index_->text().toStdString()), -1.0, 2147483647.0));
}

void PointBoxes::setIndex(int i) {
    index_->setText(QString::number(i));
}

void PointBoxes::setPositionText(const QString& text) {
    position_->setText(text);
}

// For example, (120, 45) is written as "120, 45", the same shape as the box's width sample.
void PointBoxes::setBitmapXY(int x, int y) {
    bitmapXY_->setText(QString("%1, %2").arg(x).arg(y));
}

} // namespace varnock
