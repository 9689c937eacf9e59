/*
 * Checks the working folder itself with and without a trailing slash, a folder below it, one
 * reached through "..", one outside, and a sibling whose name only starts with the working
 * folder's name.
 */
#include "generator/mapfiles/import_file_box.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(ImportFileBox, NamesTheFileFromTheWorkingFolder) {
    struct Case {
        const char* folder;
        const char* box;
    };
    const Case cases[] = {
        {"/home/me/varnock", "coast.bln"},
        {"/home/me/varnock/", "coast.bln"},
        {"/home/me/varnock/data/uk", "data\\uk\\coast.bln"},
        {"/home/me/varnock/data/../gps", "gps\\coast.bln"},
        {"/home/me/other", "/home/me/other/coast.bln"},
        {"/home/me/varnockx", "/home/me/varnockx/coast.bln"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importFileBoxText("/home/me/varnock", c.folder, "coast.bln"), c.box) << c.folder;
}

} // namespace
} // namespace varnock
