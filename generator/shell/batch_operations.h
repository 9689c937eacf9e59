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

// An OP that takes the next word of the command line as its argument (a file name).
using BatchOperationWithArgument = std::function<bool(GeneratorState&, Reporter&, const std::string& argument)>;

// Every OP by its command-line name. A new button becomes a batch OP by one entry here.
struct BatchOperations {
    std::map<std::string, BatchOperation> plain;
    std::map<std::string, BatchOperationWithArgument> withArgument;
};
const BatchOperations& batchOperations();

// The OPs of each subsystem, added to the table by batchOperations().
void addReadInOperations(std::map<std::string, BatchOperation>& operations); // read, fill
void addWriterOperations(std::map<std::string, BatchOperation>& operations); // write-lwm, write-vtp, auto-run
// load-bitmap, save-bitmap, check, repair, bitmap-edges, unsolid, make-roads, road-edges, add-nodes,
// bridges, make-bridges
void addEditorOperations(std::map<std::string, BatchOperation>& operations);
// write-objects, call-airport
void addObjectsOperations(std::map<std::string, BatchOperation>& operations);
// save-map, load-map, quick-load-map; import FILE, merge FILE, set-bounds FILE, mapping FILE
void addMapOperations(BatchOperations& operations);
// make-terrain, resample, textures, make-scenery, copy-to-lc; read-ts FILE, elevation-from FILE
void addTerrainOperations(BatchOperations& operations);

} // namespace varnock
