/*
 * Runs the terrain steps' outside programs and writes their text files. runTerrainTool turns names
 * into absolute native paths, moves any earlier output aside with KeptAside, runs the program
 * through the ProcessRunner, and judges it by how it ended and whether the output now exists. It
 * then drops or restores the earlier file. Failures are reported through fail on both the status
 * line and the diagnostics list.
 */
#include "generator/terrain/terrain_job.h"

#include "generator/model/native_path.h"
#include "generator/model/whole_file.h"

#include <system_error>

namespace varnock {

namespace {

// Arguments are joined by single blanks without quoting, in the form the caller gave them, for the
// failure message.
std::string commandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line = program;
    for (const std::string& a : arguments)
        line += " " + a;
    return line;
}

void fail(Reporter& reporter, const std::string& message) {
    reporter.status(message);
    reporter.diagnostic(message);
}

// The output of an earlier run, moved aside while the program runs.
class KeptAside {
public:
    // A leftover aside file is removed first so the rename has a free name. moved_ stays true when
    // there was no file to move, since exists then answers false without an error.
    explicit KeptAside(std::filesystem::path file) : file_(std::move(file)), aside_(file_.string() + ".earlier") {
        std::error_code ec;
        std::filesystem::remove(aside_, ec);
        if (std::filesystem::exists(file_, ec))
            std::filesystem::rename(file_, aside_, ec);
        moved_ = !ec;
    }
    bool moved() const { return moved_; }
    void restore() {
        std::error_code ec;
        if (std::filesystem::exists(aside_, ec))
            std::filesystem::rename(aside_, file_, ec);
    }
    void discard() {
        std::error_code ec;
        std::filesystem::remove(aside_, ec);
    }

private:
    std::filesystem::path file_;
    std::filesystem::path aside_;
    bool moved_ = true;
};

} // namespace

// Only spaces are trimmed, not tabs, and all-blank text gives an empty string; for example "  proj
// " gives "proj".
std::string trimmedBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TerrainJob::projectFile(const std::string& name) const {
    return trimmedBlanks(directory) + "\\" + trimmedBlanks(project) + "\\" + name;
}

std::string TerrainJob::directoryFile(const std::string& name) const {
    return trimmedBlanks(directory) + "\\" + name;
}

std::string crlfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool writeTerrainFile(const std::string& windowsName, const std::string& bytes, Reporter& reporter) {
    if (writeWholeFile(nativePath(windowsName), bytes))
        return true;
    fail(reporter, "**** Could not write " + windowsName);
    return false;
}

bool runTerrainTool(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& output, ProcessRunner& runner, Reporter& reporter) {
    ProcessCommand command{std::filesystem::absolute(nativePath(program)), {}, WindowState::Maximised};
    for (const std::string& a : arguments)
        command.arguments.push_back(std::filesystem::absolute(nativePath(a)).string());
    const std::filesystem::path written = nativePath(output);
    // With the earlier output aside, the existence check after the run can only find a file this
    // run wrote. If the move fails, the program is not started.
    KeptAside earlier(written);
    if (!earlier.moved()) {
        fail(reporter, "**** Could not move the earlier " + output + " aside; " + program + " not started");
        return false;
    }
    const ProcessResult result = runner.run(command, reporter);
    std::string problem;
    // The first check that fits names the problem, so a clean exit that left no output still
    // fails.
    if (result.status == ProcessResult::Status::NotStarted)
        problem = "could not be started (" + result.error + ")";
    else if (result.status == ProcessResult::Status::Crashed)
        problem = "failed (" + result.error + ")";
    else if (result.exitCode != 0)
        problem = "failed (exit code " + std::to_string(result.exitCode) + ")";
    else if (std::error_code ec; !std::filesystem::exists(written, ec))
        problem = "did not write " + output;
    if (problem.empty()) {
        earlier.discard();
        return true;
    }
    earlier.restore();
    fail(reporter, "**** " + program + " " + problem + ": " + commandLine(program, arguments));
    return false;
}

// Every input is checked, so each missing one gets its own diagnostics line; an error while
// checking counts as missing.
bool reportMissingInputs(const std::string& step, const std::vector<std::string>& inputs, Reporter& reporter) {
    bool all = true;
    for (const std::string& input : inputs) {
        std::error_code ec;
        if (!std::filesystem::exists(nativePath(input), ec)) {
            reporter.diagnostic("**** " + step + " ran on missing input: " + input);
            all = false;
        }
    }
    return all;
}

} // namespace varnock
