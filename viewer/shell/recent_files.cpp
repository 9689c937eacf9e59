/*
 * Holds the recent-file list in memory and copies it to and from numbered keys in one settings
 * group. add changes only the in-memory list, so a change persists only once write is called.
 */
#include "viewer/shell/recent_files.h"

#include <QSettings>

namespace tarnbrook {

namespace {

constexpr const char* kGroup = "Recent File List";

QString keyOf(int index) {
    // Keys are numbered from 1: index 0 gives "File1".
    return QString("File%1").arg(index + 1);
}

} // namespace

void RecentFiles::read(QSettings& settings) {
    paths_.clear();
    settings.beginGroup(kGroup);
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(keyOf(i)).toString();
        // Blank and repeated entries are skipped, so later paths move up. For example, an empty
        // File2 with File3 set puts File3's path second.
        if (!path.isEmpty() && !paths_.contains(path))
            paths_.append(path);
    }
    settings.endGroup();
}

void RecentFiles::write(QSettings& settings) const {
    settings.beginGroup(kGroup);
    for (int i = 0; i < kSize; ++i) {
        // Keys beyond the list are removed, so a shorter list leaves no stale entries behind.
        if (i < paths_.size())
            settings.setValue(keyOf(i), paths_[i]);
        else
            settings.remove(keyOf(i));
    }
    settings.endGroup();
}

void RecentFiles::add(const QString& path) {
    // Removing before prepending moves a known path to the top instead of listing it twice.
    // Trimming then drops the oldest paths beyond six.
    paths_.removeAll(path);
    paths_.prepend(path);
    while (paths_.size() > kSize)
        paths_.removeLast();
}

} // namespace tarnbrook
