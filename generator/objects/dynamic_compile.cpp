/*
 * Runs bglc.exe from the working folder on a dynamic source and copies the compiled .bgl file to
 * its installed place. The command line is logged before the run. Three checks follow, and each
 * one stops with a status message: the compiler run, reading the compiled file, and writing the
 * copy.
 */
#include "generator/objects/dynamic_compile.h"

#include "generator/model/reporter.h"
#include "generator/model/whole_file.h"
#include "generator/writers/process_runner.h"

namespace varnock {

namespace {

// Picks the wording by how the run ended. A start failure and an exit code each have their own
// message; any other status reports the runner's error text.
std::string failure(const std::string& commandLine, const ProcessResult& result) {
    switch (result.status) {
    case ProcessResult::Status::NotStarted:
        return "**** Compiler could not be started (" + result.error + "): " + commandLine;
    case ProcessResult::Status::Exited:
        return "**** Compile failed (exit code " + std::to_string(result.exitCode) + "): " + commandLine;
    default:
        return "**** Compile failed (" + result.error + "): " + commandLine;
    }
}

} // namespace

bool compileDynamicSource(const std::filesystem::path& workingFolder, const std::filesystem::path& source,
                          const std::filesystem::path& installed, ProcessRunner& runner, Reporter& reporter) {
    // The compiler path is made absolute, so the logged command line names the exact file that is
    // run.
    const std::filesystem::path compiler = std::filesystem::absolute(workingFolder / "bglc.exe");
    const std::string commandLine = compiler.string() + " " + source.string();
    reporter.diagnostic(commandLine);
    const ProcessResult result = runner.run({compiler, {source.string()}, WindowState::Maximised}, reporter);
    if (!result.ranCleanly()) {
        reporter.status(failure(commandLine, result));
        return false;
    }
    // The compiled file is looked for beside the source with only its extension changed; for
    // example, a/x.txt becomes a/x.bgl.
    std::filesystem::path compiled = source;
    compiled.replace_extension(".bgl");
    const auto bytes = readWholeFile(compiled);
    if (!bytes) {
        reporter.status("**** Copy failed, compiled file not found: " + compiled.string());
        return false;
    }
    // The whole compiled file is read into memory first, so a failed read never touches
    // `installed`.
    if (!writeWholeFile(installed, *bytes)) {
        reporter.status("**** Copy failed, could not write " + installed.string());
        return false;
    }
    return true;
}

} // namespace varnock
