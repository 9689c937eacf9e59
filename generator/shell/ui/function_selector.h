#pragma once

#include <QWidget>

namespace varnock {

// SELECT FUNCTION: seven buttons, each showing one of the panels beside the picture.
class FunctionSelector : public QWidget {
    Q_OBJECT
public:
    explicit FunctionSelector(QWidget* parent = nullptr);

    // The panels in the order of the buttons, after them the elevation-bitmap panel, which has
    // no button of its own.
    enum Panel { Main, LineTypes, Lod8Squares, Objects, Tools, Terrain, Editor, Elevation };

signals:
    void panelChosen(int panel);
};

} // namespace varnock
