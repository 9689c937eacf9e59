#include "viewer/reader/tmf_render_library.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

TEST(TmfRenderLibrary, MissingOrIncompleteLibraryIsNotUsed) {
    TmfRenderLibrary missing;
    EXPECT_EQ(missing.load("/nonexistent/libTMFRender.so"), TmfRenderLibrary::Status::NotFound);
    EXPECT_EQ(missing.api(), nullptr);

    // A library that loads but lacks the entry points is refused and unloaded.
    TmfRenderLibrary wrong;
    EXPECT_EQ(wrong.load("libm.so.6"), TmfRenderLibrary::Status::BindFailed);
    EXPECT_EQ(wrong.api(), nullptr);
}

} // namespace
} // namespace tarnbrook
