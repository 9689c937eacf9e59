#pragma once

#include <string>
#include <vector>

namespace varnock {

// Where the generator's operations talk to the user: the main window's status line, the
// diagnostics list, the progress text printed on the map picture, and the event pump that long
// loops call so the window stays responsive. The window, the batch driver and the tests each
// implement it.
class Reporter {
public:
    virtual ~Reporter() = default;
    // Replaces the text of the status line.
    virtual void status(const std::string& text) = 0;
    // Appends one line to the diagnostics list.
    virtual void diagnostic(const std::string& line) = 0;
    virtual void clearDiagnostics() = 0;
    // Progress text on the map picture.
    virtual void print(const std::string& text) = 0;
    // Progress text that goes on at the end of the last printed line (the VTP writer's marks).
    virtual void printContinued(const std::string& text) { print(text); }
    // Lets the user interface process its pending events.
    virtual void pumpEvents() {}
};

// Keeps everything it is told, for tests.
class RecordingReporter : public Reporter {
public:
    void status(const std::string& text) override { statuses.push_back(text); }
    void diagnostic(const std::string& line) override { diagnostics.push_back(line); }
    void clearDiagnostics() override { diagnostics.clear(); }
    void print(const std::string& text) override { printed.push_back(text); }
    void printContinued(const std::string& text) override {
        if (printed.empty())
            printed.emplace_back();
        printed.back() += text;
    }
    void pumpEvents() override { ++pumps; }

    std::string lastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }

    std::vector<std::string> statuses;
    std::vector<std::string> diagnostics;
    std::vector<std::string> printed;
    int pumps = 0;
};

} // namespace varnock
