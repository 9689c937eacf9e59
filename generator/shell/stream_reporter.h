#pragma once

#include "generator/model/reporter.h"

#include <ostream>

namespace varnock {

// The batch driver's reporter: each status-line text is one line of `status`, each diagnostics
// line one line of `diagnostics`. Progress text meant for the map picture is dropped, so the two
// streams carry only what scripts may read.
class StreamReporter : public Reporter {
public:
    StreamReporter(std::ostream& status, std::ostream& diagnostics) : status_(status), diagnostics_(diagnostics) {}

    void status(const std::string& text) override { status_ << text << '\n' << std::flush; }
    void diagnostic(const std::string& line) override { diagnostics_ << line << '\n'; }
    void clearDiagnostics() override {}
    void print(const std::string&) override {}

private:
    std::ostream& status_;
    std::ostream& diagnostics_;
};

} // namespace varnock
