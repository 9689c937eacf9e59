/*
 * Tests autoRun with a fixture whose steps record their names and whose one named step fails,
 * checking the step order, where the chain stops, and which status messages remain.
 */
#include "generator/writers/auto_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock {
namespace {

struct Fixture {
    std::vector<std::string> done;
    std::string failing; // the step that answers false
    RecordingReporter reporter;

    AutoRunSteps steps() {
        // Builds a step that records its name and answers false when it is the failing one,
        // posting its own failure status first, as real steps report themselves.
        auto step = [this](std::string name) {
            return [this, name] {
                done.push_back(name);
                if (name == failing)
                    reporter.status(name + " failed");
                return name != failing;
            };
        };
        return {step("read"), [this] { done.push_back("redraw"); }, step("lwm"), step("vtp")};
    }
};

TEST(AutoRun, RunsTheChainInOrderAndReportsTheTime) {
    Fixture f;
    // These two readings are taken before and after the chain; 103.6789 minus 100.25 gives the
    // 3.42 seconds expected below.
    ScriptedClock clock{100.25, 103.6789};
    EXPECT_TRUE(autoRun(f.steps(), clock, f.reporter));
    EXPECT_EQ(f.done, (std::vector<std::string>{"read", "redraw", "lwm", "vtp"}));
    EXPECT_EQ(f.reporter.lastStatus(), "Finished reading data and writing ASM files.... 3.42 seconds");
}

TEST(AutoRun, StopsAtTheFirstFailedStepWithItsMessageStanding) {
    struct Case {
        const char* failing;
        std::vector<std::string> done;
    };
    // A failed vtp step still ran every step; in each case the failure message is the only status,
    // so no finish line follows it.
    const Case cases[] = {
        {"read", {"read"}},
        {"lwm", {"read", "redraw", "lwm"}},
        {"vtp", {"read", "redraw", "lwm", "vtp"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.failing = c.failing;
        ScriptedClock clock{0};
        EXPECT_FALSE(autoRun(f.steps(), clock, f.reporter)) << c.failing;
        EXPECT_EQ(f.done, c.done) << c.failing;
        EXPECT_EQ(f.reporter.statuses, std::vector<std::string>{std::string(c.failing) + " failed"})
            << c.failing;
    }
}

} // namespace
} // namespace varnock
