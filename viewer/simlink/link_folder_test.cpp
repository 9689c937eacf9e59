#include "viewer/simlink/link_folder.h"

#include "viewer/simlink/simlink_test_support.h"

#include <sys/stat.h>

namespace tarnbrook {
namespace {

namespace fs = std::filesystem;

TEST(LinkFolder, OnlyAPrivateFolderOfThisUserIsUsed) {
    testing::LinkFolderScope folder;
    EXPECT_EQ(linkFolder(), folder.path());

    const fs::path open = folder.path() / "open";
    const fs::path link = folder.path() / "link";
    const fs::path file = folder.path() / "file";
    fs::create_directory(open);
    ::chmod(open.c_str(), 0755);
    fs::create_directory_symlink(folder.path(), link);
    std::ofstream(file) << "x";
    ::chmod(file.c_str(), 0700);
    // Another user's windows could be planted in a folder others can write to or that leads
    // elsewhere; a missing folder means no simulator runs, and the viewer does not make one.
    for (const fs::path& refused : {open, link, file, folder.path() / "missing"}) {
        testing::ScopedLinkFolder scope(refused.string());
        EXPECT_EQ(linkFolder(), std::nullopt) << refused;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

} // namespace
} // namespace tarnbrook
