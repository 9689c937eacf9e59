#pragma once

#include <QStringList>

class QSettings;

namespace tarnbrook {

// The File menu's list of the six files opened last, newest first, kept in the settings group
// "Recent File List" as File1 to File6.
class RecentFiles {
public:
    static constexpr int kSize = 6;

    void read(QSettings& settings);
    void write(QSettings& settings) const;

    // Moves the path to the top (once only; Windows names ignore letter case, these do not).
    void add(const QString& path);
    const QStringList& paths() const { return paths_; }

private:
    QStringList paths_;
};

} // namespace tarnbrook
