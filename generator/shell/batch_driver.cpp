#include "generator/shell/batch_driver.h"

#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/load_settings.h"
#include "generator/shell/stream_reporter.h"

#include <algorithm>
#include <optional>

namespace varnock {

bool isBatchCommandLine(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--batch") != args.end();
}

namespace {

struct BatchOptions {
    std::optional<std::string> project;
    std::optional<std::string> workdir;
    std::vector<std::string> ops;
};

// Reads the command line; every OP must be known before anything runs.
bool parse(const std::vector<std::string>& args, const std::map<std::string, BatchOperation>& operations,
           BatchOptions& options, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (operations.count(a) == 0) {
            err << "varnock: unknown operation " << a << "\n";
            return false;
        } else {
            options.ops.push_back(a);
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
    if (options.workdir)
        state.settings.main.workingFolder = *options.workdir;

    for (const std::string& op : options.ops) {
        if (!operations.at(op)(state, reporter))
            return 1;
    }
    return 0;
}

} // namespace varnock
