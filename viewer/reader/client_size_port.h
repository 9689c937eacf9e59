#pragma once

#include <optional>

namespace tarnbrook {

struct ClientSize {
    int width = 0;
    int height = 0;
};

// The active view's client area, which the document needs to fit newly loaded data to the
// window. Without an active view there is nothing to fit.
class ClientSizePort {
public:
    virtual ~ClientSizePort() = default;
    virtual std::optional<ClientSize> clientSize() const = 0;
};

class FixedClientSize : public ClientSizePort {
public:
    explicit FixedClientSize(std::optional<ClientSize> size) : size_(size) {}
    std::optional<ClientSize> clientSize() const override { return size_; }

private:
    std::optional<ClientSize> size_;
};

} // namespace tarnbrook
