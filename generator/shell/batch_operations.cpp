#include "generator/shell/batch_operations.h"

#include "generator/shell/info.h"

namespace varnock {

const std::map<std::string, BatchOperation>& batchOperations() {
    static const std::map<std::string, BatchOperation> operations = [] {
        std::map<std::string, BatchOperation> all{
            {"info",
             [](GeneratorState&, Reporter& reporter) {
                 reporter.status(infoBanner());
                 return true;
             }},
        };
        // Each subsystem adds the OPs of its own buttons.
        addReadInOperations(all);
        addWriterOperations(all);
        return all;
    }();
    return operations;
}

} // namespace varnock
