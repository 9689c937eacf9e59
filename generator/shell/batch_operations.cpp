/*
 * Builds the table of every batch OP once, on the first call, and hands back that same table on
 * every later call.
 */
#include "generator/shell/batch_operations.h"

#include "generator/shell/info.h"

namespace varnock {

const BatchOperations& batchOperations() {
    // By the language's rules, a function-local static is initialised only once, even when several
    // threads call at the same time.
    static const BatchOperations operations = [] {
        BatchOperations all;
        all.plain = {
            {"info",
             [](GeneratorState&, Reporter& reporter) {
                 reporter.status(infoBanner());
                 return true;
             }},
        };
        // Each subsystem adds the OPs of its own buttons.
        addReadInOperations(all.plain);
        addWriterOperations(all.plain);
        addEditorOperations(all.plain);
        addObjectsOperations(all.plain);
        // Map and terrain get the whole table because they also add OPs that take a file name; the
        // others add only plain OPs.
        addMapOperations(all);
        addTerrainOperations(all);
        return all;
    }();
    return operations;
}

} // namespace varnock
