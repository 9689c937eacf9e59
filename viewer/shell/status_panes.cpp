#include "viewer/shell/status_panes.h"

#include "viewer/shell/status_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

namespace tarnbrook {

namespace {

// Each pane is as wide as its template, so the bar does not jump when values arrive. The labels
// show their template; a value pane stays empty until there is a point to describe: the templates
// of the values are only widths, and as text they read as data ("MM999999.MMM").
constexpr const char* kTemplate[StatusPanes::kCount] = {
    "Latitude:",   "000.0000000", "      Longitude:", "000.0000000",  "      Cell:",     "000.0000000",
    "      Area:", "000.0000000", "      File:",      "MM999999.MMM", "      Altitude:", "000.0000000",
};

} // namespace

StatusPanes::StatusPanes(QStatusBar& bar) {
    for (int i = 0; i < kCount; ++i) {
        const bool label = i % 2 == 0;
        auto* pane = new QLabel(label ? kTemplate[i] : "", &bar);
        pane->setObjectName(QString("pane%1").arg(i));
        if (label)
            pane->setFrameStyle(QFrame::NoFrame);
        else
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i != kInfo)
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(kTemplate[i]) + 8);
        bar.addWidget(pane, i == kInfo ? 1 : 0);
        panes_[static_cast<std::size_t>(i)] = pane;
    }
}

void StatusPanes::show(const StatusTexts& texts) {
    setText(kLatitude, QString::fromStdString(texts.latitude));
    setText(kLongitude, QString::fromStdString(texts.longitude));
    setText(kCell, QString::fromStdString(texts.cell));
    setText(kArea, QString::fromStdString(texts.area));
    setText(kFile, QString::fromStdString(texts.file));
}

void StatusPanes::setText(int pane, const QString& text) {
    if (pane >= 0 && pane < kCount)
        panes_[static_cast<std::size_t>(pane)]->setText(text);
}

QString StatusPanes::text(int pane) const {
    return pane >= 0 && pane < kCount ? panes_[static_cast<std::size_t>(pane)]->text() : QString();
}

} // namespace tarnbrook
