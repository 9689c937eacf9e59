#pragma once

#include "generator/display/navigation.h"

#include <QWidget>

namespace varnock {

// The buttons under the point boxes that move and zoom the view shown, centre it on the
// selected point, and save and recall a view.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

signals:
    void navigateRequested(NavigationButton button);
    void centreRequested();
    void saveViewRequested();
    void recallViewRequested();
};

} // namespace varnock
