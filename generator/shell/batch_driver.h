#pragma once

#include "generator/shell/batch_operations.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace varnock {

// `varnock --batch [--project NAME] [--workdir DIR] OP...` without a window. args are the
// arguments after the program name. Status-line texts go to out, one a line; diagnostics-list
// lines go to err. Returns 0 when the operations completed, 1 when one failed, 2 for a bad
// command line.
int runBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// runBatch over a given table of operations. An OP that takes an argument takes the next word;
// one missing is a bad command line.
int runBatchWith(const BatchOperations& operations, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err);
int runBatchWith(const std::map<std::string, BatchOperation>& operations, const std::vector<std::string>& args,
                 std::ostream& out, std::ostream& err);

// True when the command line asks for batch mode.
bool isBatchCommandLine(const std::vector<std::string>& args);

} // namespace varnock
