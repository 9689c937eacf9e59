/*
 * Saves a project by writing the settings file and then the list file, with names chosen from the
 * trimmed project name and the source. The first write that fails is reported with
 * couldNotWriteMessage and returns false. A failed settings write means the list file is not
 * attempted.
 */
#include "generator/shell/save_settings.h"

#include "generator/shell/list_file.h"
#include "generator/shell/settings_paths.h"
#include "generator/model/whole_file.h"

namespace varnock {

std::string couldNotWriteMessage(const std::string& fileName) {
    return " ************ Could not write " + fileName + " ****************";
}

bool saveSettings(const ProjectSettings& settings, const LineTypeTable& lineTypes, ProjectLists& lists,
                  SettingsSource source, Reporter& reporter) {
    const std::string projectName = trimmedProjectName(settings.main.projectName);

    const std::string iniName = settingsFileName(projectName, source);
    if (!writeWholeFile(openablePath(iniName), settingsFileText(settings))) {
        reporter.status(couldNotWriteMessage(iniName));
        return false;
    }

    const std::string datName = listFileName(projectName, source);
    // When no list bytes can be built, this is reported as a failure to write the list file.
    std::optional<std::string> bytes = listFileBytes(assembleListTable(lineTypes, lists));
    if (!bytes || !writeWholeFile(openablePath(datName), *bytes)) {
        reporter.status(couldNotWriteMessage(datName));
        return false;
    }
    return true;
}

} // namespace varnock
