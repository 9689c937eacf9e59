#include "viewer/reader/texture_list.h"

#include "viewer/reader/bgl_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using fixture::Bytes;

struct Recorder : TextureVisitor {
    std::vector<TextureRecord> records;
    std::vector<std::string> names;
    std::vector<std::string> seconds;
    void texture(const TextureRecord& r) override {
        records.push_back(r);
        names.emplace_back(r.name);
        seconds.emplace_back(r.second);
    }
};

// Entries then the name block, from the records given.
std::vector<std::uint8_t> textureList(const std::vector<Bytes>& records) {
    Bytes out;
    std::uint32_t offset = 0;
    for (const auto& r : records) {
        out.u32(offset).u32(static_cast<std::uint32_t>(r.size()));
        offset += static_cast<std::uint32_t>(r.size());
    }
    for (const auto& r : records)
        out.raw(r.v);
    return out.v;
}

TEST(TextureList, NamesTypesAndSecondStrings) {
    const auto list = textureList({
        Bytes().str("road"),                            // name only: no type line
        Bytes().str("1211asphalt").u8(0x23).u8(5),      // type 3, bits 5-7 = 1
        Bytes().str("bridge").u8(0x11).u8(0).str("rail"), // bit 4: a second string
    });
    Recorder r;
    walkTextureList(list, 3, r);
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.names, (std::vector<std::string>{"road", "1211asphalt", "bridge"}));
    EXPECT_FALSE(r.records[0].hasType);
    EXPECT_TRUE(r.records[1].hasType);
    EXPECT_EQ(r.records[1].type, 0x23);
    EXPECT_EQ(r.records[1].u, 5);
    EXPECT_FALSE(r.records[1].hasSecond);
    EXPECT_TRUE(r.records[2].hasSecond);
    EXPECT_EQ(r.seconds[2], "rail");
}

TEST(TextureList, SpecialTextureIsTheLast1211Or1212) {
    struct Case {
        std::vector<std::string> names;
        int id;
    };
    const std::vector<Case> cases = {
        {{"a", "b"}, -1},
        {{"1212x", "a", "1211y", "b"}, 2},
        {{"1211", "1212"}, 1},
        {{"121", "x1211"}, -1},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> records;
        for (const auto& n : c.names)
            records.push_back(Bytes().str(n));
        const auto list = textureList(records);
        EXPECT_EQ(specialTextureId(list, static_cast<int>(c.names.size())), c.id) << c.names.front();
    }
}

TEST(TextureList, DamagedEntriesKeepTheIdsInStep) {
    // Entry 0 points outside the name block; entry 1's name has no NUL before the block ends.
    Bytes list;
    list.u32(1000).u32(4).u32(0).u32(50);
    list.str("1212abc", false);
    Recorder r;
    walkTextureList(list.v, 2, r);
    EXPECT_EQ(r.names, (std::vector<std::string>{"", "1212abc"}));
    EXPECT_FALSE(r.records[1].hasType);
    EXPECT_EQ(specialTextureId(list.v, 2), 1);

    // A count beyond the entries the block holds ends the walk at the first missing entry.
    Recorder beyond;
    walkTextureList(Bytes().u32(0).u32(1).u8(0).v, 1000, beyond);
    EXPECT_EQ(beyond.records.size(), 1u);
}

} // namespace
} // namespace tarnbrook
