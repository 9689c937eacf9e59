#pragma once

#include <QString>

#include <array>

class QLabel;
class QStatusBar;

namespace tarnbrook {

struct StatusTexts;

// The main window's twelve status panes: labels and values side by side, the info value last and
// stretching.
class StatusPanes {
public:
    static constexpr int kCount = 12;
    static constexpr int kLatitude = 1;
    static constexpr int kLongitude = 3;
    static constexpr int kCell = 5;
    static constexpr int kArea = 7;
    static constexpr int kFile = 9;
    static constexpr int kInfoLabel = 10;
    static constexpr int kInfo = 11;

    explicit StatusPanes(QStatusBar& bar);

    void show(const StatusTexts& texts);
    void setText(int pane, const QString& text);
    QString text(int pane) const;

private:
    std::array<QLabel*, kCount> panes_{};
};

} // namespace tarnbrook
