#include "generator/writers/compile_install.h"

#include "generator/linetypes/line_type.h"
#include "generator/model/native_path.h"
#include "generator/model/whole_file.h"

#include <cctype>
#include <filesystem>

namespace varnock {

namespace {

// A path of this machine for a Windows name, made absolute so that a program name is never
// looked up on PATH by whoever starts it.
std::filesystem::path absoluteNative(const std::string& windowsName) {
    return std::filesystem::absolute(nativePath(windowsName));
}

std::string compileFailure(const InstallPlan& plan, const ProcessResult& result) {
    switch (result.status) {
    case ProcessResult::Status::NotStarted:
        return "**** Compiler could not be started (" + result.error + "): " + plan.commandLine();
    case ProcessResult::Status::Exited:
        return "**** Compile failed (exit code " + std::to_string(result.exitCode) +
               "): " + plan.commandLine();
    default:
        return "**** Compile failed (" + result.error + "): " + plan.commandLine();
    }
}

// For a target on a drive: which folder stands for the drive here and how to point it elsewhere,
// since a simulator folder typed as on Windows usually leads nowhere on this machine.
std::string driveHint(const std::string& windowsPath) {
    if (windowsPath.size() < 2 || !std::isalpha(static_cast<unsigned char>(windowsPath[0])) || windowsPath[1] != ':')
        return {};
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(windowsPath[0])));
    return std::string(" (drive ") + upper + ": is the folder " + driveFolder(upper).string() +
           "; set VARNOCK_DRIVE_" + upper + " to use another)";
}

// Reads the compiled file whole and writes it whole over the target, so a failed copy leaves the
// scenery folder's previous file as it was.
bool copyCompiled(const InstallPlan& plan, Reporter& reporter) {
    const auto bytes = readWholeFile(nativePath(plan.compiled));
    if (!bytes) {
        reporter.status("**** Copy failed, compiled file not found: " + plan.compiled);
        return false;
    }
    if (!writeWholeFile(nativePath(plan.installed), *bytes)) {
        reporter.status("**** Copy failed, could not write " + describedPath(plan.installed) +
                        driveHint(plan.installed));
        return false;
    }
    return true;
}

// The compiled file of an earlier run, kept aside while the compiler runs so that a compiler that
// ends cleanly without writing anything cannot get the old file installed as new, and put back when
// the compile fails so nothing is lost.
class EarlierOutput {
public:
    explicit EarlierOutput(std::filesystem::path compiled)
        : compiled_(std::move(compiled)), aside_(compiled_.string() + ".earlier") {
        std::error_code ec;
        std::filesystem::remove(aside_, ec);
        if (std::filesystem::exists(compiled_, ec))
            std::filesystem::rename(compiled_, aside_, ec);
        failedToMove_ = static_cast<bool>(ec);
    }

    bool failedToMove() const { return failedToMove_; }

    void restore() {
        std::error_code ec;
        if (std::filesystem::exists(aside_, ec))
            std::filesystem::rename(aside_, compiled_, ec);
    }

    void discard() {
        std::error_code ec;
        std::filesystem::remove(aside_, ec);
    }

private:
    std::filesystem::path compiled_;
    std::filesystem::path aside_;
    bool failedToMove_ = false;
};

} // namespace

InstallPlan installPlan(const InstallSettings& settings, SourceKind kind) {
    const std::string w(trimBlanks(settings.workingFolder));
    const std::string o(trimBlanks(settings.outputName));
    const std::string s(trimBlanks(settings.sceneryFolder));
    const std::string suffix = kind == SourceKind::Lwm ? "_LWM" : "_VTP";
    return {w + "\\bglc.exe", w + "\\" + o + suffix + ".asm", w + "\\" + o + suffix + ".bgl",
            s + "\\" + o + suffix + ".bgl"};
}

bool compileAndInstall(const InstallSettings& settings, SourceKind kind, ProcessRunner& runner,
                       Reporter& reporter, const std::function<void()>& redrawMap) {
    if (!settings.compile)
        return true;
    const InstallPlan plan = installPlan(settings, kind);
    reporter.diagnostic(plan.commandLine());
    EarlierOutput earlier(nativePath(plan.compiled));
    if (earlier.failedToMove()) {
        reporter.status("**** Compile not started, could not move the earlier file aside: " + plan.compiled);
        return false;
    }
    const ProcessCommand command{
        absoluteNative(plan.compiler), {nativePath(plan.source).string()}, WindowState::Maximised};
    const ProcessResult result = runner.run(command, reporter);
    if (redrawMap)
        redrawMap();
    if (!result.ranCleanly()) {
        earlier.restore();
        reporter.status(compileFailure(plan, result));
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::exists(nativePath(plan.compiled), ec)) {
        earlier.restore();
        reporter.status("**** Compile failed, no output written: " + plan.compiled);
        return false;
    }
    earlier.discard();
    return !settings.toFs || copyCompiled(plan, reporter);
}

} // namespace varnock
