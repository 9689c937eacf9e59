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

namespace varnock {

PointBoxes::PointBoxes(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    auto box = [&](const QString& name, const QString& caption, int width = 70) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(width);
        grid->addWidget(label, 0, column);
        grid->addWidget(edit, 1, column);
        ++column;
        return edit;
    };
    index_ = box("INDEX", "INDEX");
    index_->setText("0");
    polygon_ = box("POLYGON", "POLYGON");
    n8x_ = box("N8X", "n8x", 40);
    n8y_ = box("N8Y", "n8y", 40);
    n13x_ = box("N13X", "n13x", 40);
    n13y_ = box("N13Y", "n13y", 40);
    x13_ = box("X13", "x13", 40);
    y13_ = box("Y13", "y13", 40);
    latitude_ = box("LAT", "LAT");
    longitude_ = box("LONG", "LONG");
    longitudeDms_ = box("LONGDMS", "LONG d m s", 100);
    bitmapXY_ = box("BITMAPXY", "BITMAP X, Y");
    vtpX_ = box("VTPX", "VTPx");
    vtpY_ = box("VTPY", "VTPy");
    position_ = box("POSITION", " array size      LONG            LAT", 220);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pushButton(this, "point--", "- -", "", [this] { emit stepRequested(-10); }));
    buttons->addWidget(pushButton(this, "point-", "-", "", [this] { emit stepRequested(-1); }));
    buttons->addWidget(pushButton(this, "point+", "+", "", [this] { emit stepRequested(1); }));
    buttons->addWidget(pushButton(this, "point++", "++", "", [this] { emit stepRequested(10); }));
    buttons->addWidget(
        pushButton(this, "NEXTPOLY", "NEXT POLY", "", [this] { emit nextPolygonRequested(1); }));
    buttons->addWidget(
        pushButton(this, "poly++", "++", "Ten polygons on", [this] { emit nextPolygonRequested(10); }));
    grid->addLayout(buttons, 2, 0, 1, column);
}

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

void PointBoxes::setBitmapXY(int x, int y) {
    bitmapXY_->setText(QString("%1, %2").arg(x).arg(y));
}

} // namespace varnock
