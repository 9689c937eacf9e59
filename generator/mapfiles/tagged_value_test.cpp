/*
 * Checks that numbers go through writeTaggedNumber and readTagged in the narrowest exact type and
 * come back equal. Also checks that each known code is read and that bad input gives nothing.
 */
#include "generator/mapfiles/tagged_value.h"

#include <gtest/gtest.h>

#include <string>

namespace varnock {
namespace {

TEST(TaggedValue, NumbersGoInTheNarrowestExactTypeAndComeBack) {
    // The values sit on both sides of the type limits: -32768 is the lowest Int16, 32768 is one
    // past its highest, -2147483648 is the lowest Int32, and 4e9 is past Int32's highest.
    const std::optional<double> values[] = {std::nullopt,  0.0, -32768.0, 32768.0,
                                            -2147483648.0, 4e9, 0.1,      -2.5};
    const TaggedType types[] = {TaggedType::Empty,  TaggedType::Int16, TaggedType::Int16,
                                TaggedType::Int32,  TaggedType::Int32, TaggedType::Real64,
                                TaggedType::Real64, TaggedType::Real64};
    ByteWriter out;
    for (const auto& v : values)
        writeTaggedNumber(out, v);
    ByteReader in(out.bytes());
    for (std::size_t k = 0; k < std::size(values); ++k) {
        const auto v = readTagged(in);
        ASSERT_TRUE(v) << k;
        EXPECT_EQ(v->type, types[k]) << k;
        // Empty carries no number, so only its type is compared.
        if (values[k]) {
            EXPECT_EQ(v->number, *values[k]) << k;
        }
    }
    // Eight values are read and no bytes are left over, so every write and its read used the same
    // width.
    EXPECT_TRUE(in.atEnd());
}

TEST(TaggedValue, ReadsEveryKnownTypeAndRefusesTheRest) {
    ByteWriter out;
    // 251 fits a byte and 1.5 is exact in a float, so the numbers read back compare equal.
    writeTagged(out, TaggedType::Byte, 251);
    writeTagged(out, TaggedType::Real32, 1.5);
    out.u16(8); // a text of three characters, which is no number
    out.u16(3);
    out.text("abc");
    writeTagged(out, TaggedType::Int16, 9);
    ByteReader in(out.bytes());
    EXPECT_EQ(readTagged(in)->number, 251);
    EXPECT_EQ(readTagged(in)->number, 1.5);
    // Text gives only its type, but its three bytes must still be skipped, or the Int16 after it
    // would be read from the wrong place.
    EXPECT_EQ(readTagged(in)->type, TaggedType::Text);
    EXPECT_EQ(readTagged(in)->number, 9);

    for (const std::string& bad : {std::string("\x09\x00", 2), std::string("\x03\x00\x01\x00", 4),
                                   std::string("\x08\x00\x05\x00"
                                               "ab",
                                               6),
                                   std::string("\x02", 1)}) {
        ByteReader r(bad);
        EXPECT_FALSE(readTagged(r));
    }
}

} // namespace
} // namespace varnock
