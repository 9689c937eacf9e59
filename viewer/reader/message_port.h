#pragma once

#include <string>
#include <vector>

namespace tarnbrook {

// Where the document's failures reach the user: the shell shows each text in a message box
// titled "Error" owned by the main window; tests record them.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual void showError(const std::string& text) = 0;
};

class RecordingMessagePort : public MessagePort {
public:
    void showError(const std::string& text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};

} // namespace tarnbrook
