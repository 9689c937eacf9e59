#include "generator/shell/batch_operations.h"

#include "generator/shell/info.h"

namespace varnock {

const std::map<std::string, BatchOperation>& batchOperations() {
    static const std::map<std::string, BatchOperation> operations{
        {"info",
         [](GeneratorState&, Reporter& reporter) {
             reporter.status(infoBanner());
             return true;
         }},
    };
    return operations;
}

} // namespace varnock
