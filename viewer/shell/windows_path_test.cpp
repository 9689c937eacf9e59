/*
 * Checks nativePath and driveFolder against a scratch folder set as drive C, and against
 * environment variables set for each test's scope.
 */
#include "viewer/shell/windows_path.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/shell/test_support.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

namespace fs = std::filesystem;

TEST(WindowsPath, DrivesSeparatorsAndLetterCase) {
    fixture::ScratchFolder root;
    const fs::path base = root.path();
    root.write("Scenery/World/File.BGL", {1});
    // ScopedEnv restores the variable afterwards, so drive C points at the scratch root only
    // within this test.
    testing::ScopedEnv drive("TARNBROOK_DRIVE_C", root.path());

    struct Case {
        std::string typed;
        fs::path expected;
    } cases[] = {
        {"C:\\Temp.bmp", base / "Temp.bmp"},
        {"c:\\scenery\\world\\file.bgl", base / "Scenery/World/File.BGL"},
        {"C:/Scenery\\.\\World//File.BGL", base / "Scenery/World/File.BGL"},
        {"C:\\scenery\\new\\file.bgl", base / "Scenery/new/file.bgl"}, // kept as typed from "new" on
        {base.string() + "/SCENERY/world", base / "Scenery/World"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nativePath(c.typed), c.expected) << c.typed;
}

TEST(WindowsPath, DriveFolderDefaultsUnderHome) {
    testing::ScopedEnv unset("TARNBROOK_DRIVE_D", std::nullopt);
    testing::ScopedEnv empty("TARNBROOK_DRIVE_E", "");
    // E is set but empty, so it falls back to HOME just as the unset D does; a name with no drive
    // and no leading separator stays relative.
    testing::ScopedEnv home("HOME", "/home/pilot");
    EXPECT_EQ(driveFolder('d'), fs::path("/home/pilot/.tarnbrook/drives/d"));
    EXPECT_EQ(driveFolder('E'), fs::path("/home/pilot/.tarnbrook/drives/e"));
    EXPECT_EQ(nativePath("relative\\name.bgs"), fs::path("relative/name.bgs"));
}

} // namespace
} // namespace tarnbrook
