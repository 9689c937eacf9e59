#pragma once

#include "viewer/reader/message_port.h"

#include <deque>
#include <string>
#include <vector>

namespace tarnbrook {

// Every box the shell shows goes through here: the main window shows Qt message boxes owned by
// itself; tests record the texts and answer questions from a script, so nothing modal blocks them.
class Prompts : public MessagePort {
public:
    // A failure the user should know of: title "Error", error icon.
    void showError(const std::string& text) override = 0;
    // Title "Error" with the exclamation icon (the one-time missing-simulator message).
    virtual void showWarning(const std::string& text) = 0;
    // A plain report, such as "Export complete".
    virtual void showInfo(const std::string& title, const std::string& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
};

class RecordingPrompts : public Prompts {
public:
    struct Entry {
        std::string kind; // "error", "warning", "info", "question"
        std::string title;
        std::string text;
    };

    void showError(const std::string& text) override { entries.push_back({"error", "Error", text}); }
    void showWarning(const std::string& text) override { entries.push_back({"warning", "Error", text}); }
    void showInfo(const std::string& title, const std::string& text) override {
        entries.push_back({"info", title, text});
    }
    // Answers from the front of `answers`, No when it has run out.
    bool askYesNo(const std::string& title, const std::string& text) override {
        entries.push_back({"question", title, text});
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Entry& e : entries)
            out.push_back(e.text);
        return out;
    }

    std::vector<Entry> entries;
    std::deque<bool> answers;
};

} // namespace tarnbrook
