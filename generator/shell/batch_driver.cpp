#include "generator/shell/batch_driver.h"

#include "generator/shell/info.h"

#include <algorithm>

namespace varnock {

bool isBatchCommandLine(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--batch") != args.end();
}

namespace {

struct BatchOptions {
    std::string project;
    std::string workdir;
    std::vector<std::string> ops;
};

bool parse(const std::vector<std::string>& args, BatchOptions& options, std::ostream& err) {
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
        } else {
            options.ops.push_back(a);
        }
    }
    return true;
}

} // namespace

int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    BatchOptions options;
    if (!parse(args, options, err))
        return 2;
    for (const std::string& op : options.ops) {
        if (op == "info") {
            out << infoBanner() << "\n";
        } else {
            err << "varnock: unknown operation " << op << "\n";
            return 2;
        }
    }
    return 0;
}

} // namespace varnock
