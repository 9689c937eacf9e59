#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"

#include <functional>
#include <map>
#include <string>

namespace varnock {

// One OP of the batch command line: the button it stands for, run on the state. Returns false
// when the operation failed (the batch then exits with 1); a warning is not a failure.
using BatchOperation = std::function<bool(GeneratorState&, Reporter&)>;

// Every OP by its command-line name. A new button becomes a batch OP by one entry here.
const std::map<std::string, BatchOperation>& batchOperations();

// The OPs of each subsystem, added to the table by batchOperations().
void addReadInOperations(std::map<std::string, BatchOperation>& operations); // read, fill
void addWriterOperations(std::map<std::string, BatchOperation>& operations); // write-lwm, write-vtp, auto-run

} // namespace varnock
