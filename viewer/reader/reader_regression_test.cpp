// Replays the inputs kept in testdata/: the fuzzing seeds, whole files of each form that reach deep
// into the reader, and files the fuzzer found (fuzz_*), one of each kind of damage it reached: short
// reads, records cut off at a block's end, broken headers, TMF and navaid sections, and the inputs
// it was slowest on. Each runs through the whole reader as the fuzz target does.

#include "viewer/reader/reader_exercise.h"
#include "viewer/reader/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tarnbrook {
namespace {

TEST(ReaderRegression, KeptInputsLoadSafely) {
    const std::filesystem::path folder = std::filesystem::path(VT_SOURCE_DIR) / "viewer/reader/testdata";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bin")
            files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    testing::internal::CaptureStdout(); // short reads print a line each
    for (const auto& file : files) {
        const exercise::Outcome outcome = exercise::run(file.string(), fixture::fileBytes(file));
        EXPECT_EQ(outcome.problems, std::vector<std::string>{}) << file.filename();
        // The seeds are whole files of each form: all their sections load.
        if (file.filename().string().starts_with("seed_")) {
            EXPECT_GT(outcome.sectionsRead, 0) << file.filename();
        }
    }
    testing::internal::GetCapturedStdout();
}

} // namespace
} // namespace tarnbrook
