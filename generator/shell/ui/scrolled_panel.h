#pragma once

#include <QScrollArea>
#include <QString>

namespace varnock {

// A panel beside the picture. Panels are long; each sits in a scroll area of its own, named
// "panel.NAME", whose content widget the panel lays out.
class ScrolledPanel : public QScrollArea {
public:
    explicit ScrolledPanel(const QString& name, QWidget* parent = nullptr) : QScrollArea(parent) {
        setObjectName(name);
        setWidgetResizable(true);
        setWidget(new QWidget);
    }

    QWidget& content() { return *widget(); }
};

} // namespace varnock
