#pragma once

#include <QWidget>

class QLineEdit;

namespace varnock {

struct PointInformation;

// The boxes under the picture that describe the selected point (INDEX, POLYGON, the cell
// numbers, latitude and longitude, ...), with the buttons that step through points and polygons.
class PointBoxes : public QWidget {
    Q_OBJECT
public:
    explicit PointBoxes(QWidget* parent = nullptr);

    void showPoint(const PointInformation& info);
    // The INDEX box as a number (0 when it holds none): the point the buttons start from.
    int index() const;
    void setIndex(int i);
    void setPositionText(const QString& text);
    void setBitmapXY(int x, int y);

signals:
    void stepRequested(int delta);
    void nextPolygonRequested(int steps);

private:
    QLineEdit *index_, *polygon_, *n8x_, *n8y_, *n13x_, *n13y_, *x13_, *y13_, *latitude_, *longitude_,
        *longitudeDms_, *bitmapXY_, *vtpX_, *vtpY_, *position_;
};

} // namespace varnock
