/*
 * Checks bitmapProjectName with folders at and below bitmaps, with one outside any bitmaps folder,
 * with forward-slash paths, with dotted and undotted names, and with the 100-character cut.
 */
#include "generator/shell/bitmap_project_name.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(BitmapProjectName, KeepsTheSubFolderBelowBitmaps) {
    struct Case {
        const char* folder;
        const char* file;
        std::string name;
    };
    const Case cases[] = {
        {"c:\\varnock\\bitmaps", "lakes.bmp", "lakes"},
        {"c:\\varnock\\bitmaps\\north", "lakes.bmp", "north\\lakes"},
        {"c:\\varnock\\bitmaps\\north\\far", "lakes.v2.bmp", "north\\far\\lakes"},
        {"/home/me/varnock/bitmaps/north", "lakes.bmp", "north\\lakes"},
        {"d:\\pictures", "noext", "noext"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitmapProjectName(c.folder, c.file), c.name) << c.folder;
    // The sub-folder part is cut at 100 characters.
    std::string deep = "c:\\bitmaps\\" + std::string(120, 'd');
    // Here at is 3, so all 120 characters after "bitmaps\" form the sub-folder part, and substr
    // keeps the first 100 of them.
    EXPECT_EQ(bitmapProjectName(deep, "x.bmp"), std::string(100, 'd') + "\\x");
}

} // namespace
} // namespace varnock
