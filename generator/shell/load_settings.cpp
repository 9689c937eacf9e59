#include "generator/shell/load_settings.h"

#include "generator/model/decimal_text.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"
#include "generator/shell/list_file.h"
#include "generator/shell/settings_paths.h"

#include <new>

namespace varnock {

namespace {

constexpr int kMemoryWhenMissing = 100000;
constexpr int kMemoryFloor = 10000;

std::string readOrEmpty(const std::string& windowsName) {
    return readWholeFile(openablePath(windowsName)).value_or(std::string());
}

// The memory setting, raised to its floor, sizes the map point store. Resizing discards the
// points, so an unchanged setting leaves them alone. Returns false when the machine cannot give
// the store that many entries; the store then keeps its previous size, emptied.
bool applyMemory(ProjectSettings& settings, MapPointStore& store, bool announce, Reporter& reporter) {
    int memory = static_cast<int>(R(parseDecimal(settings.tools.memory).value_or(kMemoryFloor)));
    if (memory < kMemoryFloor) {
        memory = kMemoryFloor;
        settings.tools.memory = formatNumberTrimmed(memory);
    }
    if (announce)
        reporter.status("  Memory: " + formatNumber(memory));
    const int previous = store.capacity();
    try {
        store.applyMemorySetting(memory);
    } catch (const std::bad_alloc&) {
        // Shrinking the arrays back allocates nothing, so this cannot fail in turn.
        store.reallocate(previous);
        return false;
    }
    return true;
}

FileOutcome loadList(LoadTarget target, const std::string& projectName, SettingsSource source,
                     Reporter& reporter) {
    std::string bytes = readOrEmpty(listFileName(projectName, source));
    if (bytes.size() < kMissingFileBytes) {
        reporter.status(std::string(kDatNotFound) + " " + describedPath(listFileName(projectName, source)));
        return FileOutcome::Missing;
    }
    // A damaged file must not leave half a table behind: the table in memory is replaced only
    // by one that was read to its end.
    std::optional<ListTable> table = parseListFile(bytes);
    if (!table) {
        reporter.status(kCouldNotReadIni);
        return FileOutcome::Unreadable;
    }
    takeListTable(*table, target.lineTypes, target.lists);
    for (int row = 0; row < kListRows; ++row) {
        const std::string& record = target.lineTypes.records[row];
        if (!record.empty())
            reporter.diagnostic(" Index " + formatNumber(row) + "---> " + record);
    }
    reporter.diagnostic("");
    return FileOutcome::Read;
}

} // namespace

LoadResult loadSettings(LoadTarget target, SettingsSource source, Reporter& reporter) {
    LoadResult result;
    const std::string projectName = trimmedProjectName(target.settings.main.projectName);
    reporter.clearDiagnostics();
    const ProjectSettings before = target.settings;

    std::string bytes = readOrEmpty(settingsFileName(projectName, source));
    if (bytes.size() < kMissingFileBytes) {
        reporter.status(std::string(kIniNotFound) + " " + describedPath(settingsFileName(projectName, source)));
        target.settings.tools.memory = formatNumberTrimmed(kMemoryWhenMissing);
        target.settings.view.zoom = 1;
        result.settings = FileOutcome::Missing;
    } else {
        std::optional<ProjectSettings> loaded = applySettingsLines(settingsFileLines(bytes), target.settings, source);
        if (!loaded) {
            reporter.status(kCouldNotReadIni);
            result.settings = FileOutcome::Unreadable;
            return result;
        }
        target.settings = *loaded;
        result.settings = FileOutcome::Read;
    }

    if (!applyMemory(target.settings, target.store, bytes.size() > kMissingFileBytes, reporter)) {
        target.settings = before;
        reporter.status(kCouldNotReadIni);
        result.settings = FileOutcome::Unreadable;
        return result;
    }
    applyColourBarRule(target.settings.tools.colourBars);

    result.list = loadList(target, projectName, source, reporter);
    return result;
}

} // namespace varnock
