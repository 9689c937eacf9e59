/*
 * Runs the program's buttons from a command line, without a window. parse turns the words into a
 * list of bound operations and rejects the whole line before anything runs. runBatchWith then
 * builds one GeneratorState and loads the default settings, then the named project. It applies
 * --workdir and runs each operation in turn on that same state, through a StreamReporter over out
 * and err. The exit code is 2 for a bad line, 1 for a project that does not load whole or a failed
 * operation, and 0 otherwise.
 */
#include "generator/shell/batch_driver.h"

#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/stream_reporter.h"

#include <algorithm>
#include <optional>

namespace varnock {

bool isBatchCommandLine(const std::vector<std::string>& args) {
    // Only the exact word counts, at any position; "batch" or "--batch=x" does not.
    return std::find(args.begin(), args.end(), "--batch") != args.end();
}

namespace {

struct BatchOptions {
    std::optional<std::string> project;
    std::optional<std::string> workdir;
    std::vector<BatchOperation> ops; // each with its argument bound
};

// Reads the command line; every OP must be known before anything runs.
bool parse(const std::vector<std::string>& args, const BatchOperations& operations, BatchOptions& options,
           std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --batch may stand anywhere and is skipped, so it never reaches the operation lookup.
        if (a == "--batch")
            continue;
        if (a == "--project" || a == "--workdir") {
            if (i + 1 >= args.size()) {
                err << "varnock: " << a << " needs a value\n";
                return false;
            }
            (a == "--project" ? options.project : options.workdir) = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            err << "varnock: unknown option " << a << "\n";
            return false;
        } else if (const auto plain = operations.plain.find(a); plain != operations.plain.end()) {
            options.ops.push_back(plain->second);
        } else if (const auto with = operations.withArgument.find(a); with != operations.withArgument.end()) {
            if (i + 1 >= args.size()) {
                err << "varnock: " << a << " needs a file name\n";
                return false;
            }
            // The word is copied into the closure so that the bound operation has the
            // BatchOperation shape. For "import a.bmp", the import entry is later called with
            // "a.bmp".
            options.ops.push_back([op = with->second, argument = args[++i]](GeneratorState& state,
                                                                          Reporter& reporter) {
                return op(state, reporter, argument);
            });
        } else {
            err << "varnock: unknown operation " << a << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runBatchWith(batchOperations(), args, out, err);
}

int runBatchWith(const std::map<std::string, BatchOperation>& operations, const std::vector<std::string>& args,
                 std::ostream& out, std::ostream& err) {
    // The map becomes the plain table, so no OP here takes an argument.
    return runBatchWith(BatchOperations{operations, {}}, args, out, err);
}

int runBatchWith(const BatchOperations& operations, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err) {
    BatchOptions options;
    if (!parse(args, operations, options, err)) {
        err << "usage: varnock --batch [--project NAME] [--workdir DIR] OP...\n";
        return 2;
    }

    GeneratorState state;
    StreamReporter reporter(out, err);
    LoadTarget target{state.settings, state.lineTypes, state.lists, state.store};
    // Missing defaults are no reason to stop: the program starts on its panel defaults then.
    loadSettings(target, SettingsSource::Default, reporter);
    if (options.project) {
        // A project asked for by name that does not load whole would run the operations on
        // someone else's settings.
        state.settings.main.projectName = *options.project;
        if (!loadSettings(target, SettingsSource::Project, reporter).complete())
            return 1;
    }
    // This is applied after both loads, so --workdir wins over the working folder of the defaults
    // and of the project, wherever it stands on the line.
    if (options.workdir)
        state.settings.main.workingFolder = *options.workdir;

    for (const BatchOperation& op : options.ops) {
        // The first failure ends the run, and the OPs after it do not run.
        if (!op(state, reporter))
            return 1;
    }
    return 0;
}

} // namespace varnock
