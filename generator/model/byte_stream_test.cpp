/*
 * Checks that the writer lays values down little-endian and that the reader gives them back, and
 * that a read running past the end fails without moving.
 */
#include "generator/model/byte_stream.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(ByteStream, WritesLittleEndianAndReadsItBack) {
    ByteWriter w;
    w.i16(-2);
    w.i32(0x01020304);
    w.u8(0xfe);
    w.f64(-0.1);
    w.f32(2.5f);
    const std::string& b = w.bytes();
    ASSERT_EQ(b.size(), 2u + 4 + 1 + 8 + 4);
    // -2 as int16 is fe ff, and then 0x01020304 follows low byte first.
    EXPECT_EQ(b.substr(0, 6), std::string("\xfe\xff\x04\x03\x02\x01", 6));

    ByteReader r(b);
    std::int16_t a = 0;
    std::int32_t c = 0;
    std::uint8_t d = 0;
    double e = 0;
    float f = 0;
    ASSERT_TRUE(r.i16(a) && r.i32(c) && r.u8(d) && r.f64(e) && r.f32(f));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(c, 0x01020304);
    EXPECT_EQ(d, 0xfe);
    EXPECT_EQ(e, -0.1);
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteStream, ShortReadFailsAndKeepsPosition) {
    ByteReader r(std::string_view("\x01\x02\x03", 3));
    std::int32_t v = 7;
    EXPECT_FALSE(r.i32(v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(r.remaining(), 3u);
    std::int16_t s = 0;
    EXPECT_TRUE(r.i16(s));
    EXPECT_EQ(s, 0x0201);
    std::string_view t;
    // After the i16 only one byte is left, so two bytes of text fail while one succeeds.
    EXPECT_FALSE(r.text(2, t));
    EXPECT_TRUE(r.text(1, t));
    EXPECT_EQ(t, "\x03");
}

} // namespace
} // namespace varnock
