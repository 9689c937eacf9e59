// Replays the reader's kept inputs (viewer/reader/testdata: files the fuzzer found and the seeds)
// through the source export as well: damaged sections must be written without a fault.

#include "viewer/export/export_exercise.h"
#include "viewer/reader/reader_exercise.h"
#include "viewer/reader/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tarnbrook {
namespace {

TEST(ExportRegression, KeptInputsExportSafely) {
    const std::filesystem::path folder = std::filesystem::path(VT_SOURCE_DIR) / "viewer/reader/testdata";
    int exported = 0;
    testing::internal::CaptureStdout(); // short reads print a line each
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".bin")
            continue;
        const auto outcome = exercise::run(entry.path().string(), fixture::fileBytes(entry.path()),
                                           [&](const CTarnbrookDoc& doc) {
            if (exercise::exportAll(doc) > 0)
                ++exported;
        });
        EXPECT_EQ(outcome.problems, std::vector<std::string>{}) << entry.path().filename();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_GT(exported, 0);
}

} // namespace
} // namespace tarnbrook
