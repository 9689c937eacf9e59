#pragma once

// Helpers shared by the shell's tests: environment variables set for one scope, and small LWM
// files at a chosen cell built with the reader's fixtures.

#include "viewer/reader/bgl_fixture.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace tarnbrook::testing {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// An LWM file of one water cell at an LOD8 column and row.
inline std::vector<std::uint8_t> lwmCellFile(int column, int row, int cellClass = 0) {
    using namespace fixture;
    LwmSpec lwm;
    const std::uint32_t id = (static_cast<std::uint32_t>(row) << 22) |
                             (static_cast<std::uint32_t>(column) << 12) |
                             (static_cast<std::uint32_t>(cellClass) << 10);
    lwm.cells.push_back({id, Bytes().u16(0x0000).u16(0).u8(0).v});
    return lwmFile(lwm);
}

} // namespace tarnbrook::testing
