/*
 * Checks nativePath against a temporary folder tree in which only Varnock/Terrain/Transparent.RAW
 * exists, with drive C pointed at it through VARNOCK_DRIVE_C.
 */
#include "standins/tmf/native_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace tmf {
namespace {

namespace fs = std::filesystem;

class NativePath : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs running at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("tmf_native_path_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "drive" / "Varnock" / "Terrain");
        std::ofstream(root / "drive" / "Varnock" / "Terrain" / "Transparent.RAW") << "x";
        setenv("VARNOCK_DRIVE_C", (root / "drive").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VARNOCK_DRIVE_C");
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(NativePath, DrivesFoldersAndLetterCaseAsTheGeneratorWritesThem) {
    const fs::path terrain = root / "drive" / "Varnock" / "Terrain";
    EXPECT_EQ(nativePath("c:\\varnock\\terrain\\transparent.raw", "/base"), terrain / "Transparent.RAW");
    EXPECT_EQ(nativePath("C:/VARNOCK/terrain/demo/terrain.inf", "/base"), terrain / "demo" / "terrain.inf");
    EXPECT_EQ(nativePath("Scenery", root), root / "Scenery");
    EXPECT_EQ(nativePath(".", root), root);
    // The leading "." and the doubled separator are dropped, and "varnock" takes the case of the
    // existing Varnock folder.
    EXPECT_EQ(nativePath(".\\drive\\\\varnock", root), root / "drive" / "Varnock");
    EXPECT_EQ(nativePath("/usr/lib", "/base"), fs::path("/usr/lib"));

    // With the drive variable unset, drive C falls back to $HOME/.varnock/drives/c, so HOME is
    // pointed at the test root and set back afterwards.
    unsetenv("VARNOCK_DRIVE_C");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", root.c_str(), 1);
    EXPECT_EQ(nativePath("C:\\x", "/base"), root / ".varnock" / "drives" / "c" / "x");
    setenv("HOME", home.c_str(), 1);
}

} // namespace
} // namespace tmf
