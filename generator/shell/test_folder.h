#pragma once

#include "generator/model/test_files.h"

#include <filesystem>

namespace varnock {

// For tests: a scratch folder with a settings folder, made the current folder for the test's
// lifetime, since the settings files are found relative to the current folder.
class TestFolder : public test::TempFolder {
public:
    TestFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(path() / "settings");
        std::filesystem::current_path(path());
    }
    ~TestFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

} // namespace varnock
