// FSConnect answers that are not values: the calls fail, and never wait past their time-out.

#include "viewer/simlink/fs_connect.h"

#include "viewer/simlink/name_tables.h"
#include "viewer/simlink/simlink_test_support.h"

namespace tarnbrook {
namespace {

using testing::LinkFolderScope;
using testing::ScriptedWindow;

// Before any window exists, find and both calls fail; 150 ms, one try and no pause keep each
// unanswered call short.
TEST(FsConnect, OnlyANegativeAnswerNamingAnAnswerAtomIsAValue) {
    LinkFolderScope folder;
    FsConnect link(LinkTiming{150, 1, 0});
    EXPECT_FALSE(link.find());
    EXPECT_FALSE(link.readVariable(0x47));
    EXPECT_FALSE(link.write(0x51, 0x4000));

    // Atom numbers start at 0xC000, so cast to 16 signed bits they are negative. In good, the 16
    // characters after the number are the bytes 00 00 00 00 00 80 51 40, low first, giving
    // 0x4051800000000000; bad has only 14 there.
    const std::uint16_t good = globalAddAtom(folder.path(), "VAR:000000470000000000805140");
    const std::uint16_t bad = globalAddAtom(folder.path(), "VAR:0000004700000000008051");
    struct Case {
        std::optional<std::int64_t> answer;
        std::optional<std::uint64_t> value;
    };
    const Case cases[] = {
        {static_cast<std::int16_t>(good), 0x4051800000000000u}, // 70.0 as a double
        {0, std::nullopt},
        {good, std::nullopt}, // positive: not an atom answer
        {static_cast<std::int16_t>(bad), std::nullopt},
        {-2, std::nullopt},           // an atom that does not exist
        {std::nullopt, std::nullopt}, // no answer at all
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> asked;
        // Each case makes its own window; its class is in lower case, so find matches it only
        // because classes are compared ignoring case.
        ScriptedWindow window(folder.path(), "fsconnect8",
                              [&](std::uint32_t, std::uint64_t w, std::uint64_t l) {
                                  asked.push_back(w);
                                  asked.push_back(l);
                                  return c.answer;
                              });
        EXPECT_TRUE(link.find());
        EXPECT_EQ(link.readVariable(0x48), c.value) << c.answer.value_or(99);
        // A read sends 1 as wParam and the variable as lParam.
        EXPECT_EQ(asked, (std::vector<std::uint64_t>{1, 0x48}));
    }
    // The reader deletes the answer's atom.
    EXPECT_FALSE(globalGetAtomName(folder.path(), good));
}

TEST(FsConnect, AWriteSendsItsValueInAnAtomAndDeletesIt) {
    LinkFolderScope folder;
    FsConnect link(LinkTiming{150, 1, 0});
    std::optional<std::string> sent;
    ScriptedWindow window(folder.path(), "FSCONNECT8", [&](std::uint32_t, std::uint64_t w, std::uint64_t l) {
        sent = globalGetAtomName(folder.path(), static_cast<std::uint16_t>(l));
        // The atom's text is taken during the call, since the writer may delete it as soon as the
        // call returns; only wParam 6 is answered with 1.
        return std::optional<std::int64_t>(w == 6 ? 1 : 0);
    });
    EXPECT_TRUE(link.write(0x6B, 90));
    // 90 is 0x5A, so after the number's eight digits the value's low byte 5A comes first.
    EXPECT_EQ(sent, "0000006B5A00000000000000");
    // The first atom in a fresh folder gets 0xC000, so its absence shows the write deleted it.
    EXPECT_FALSE(globalGetAtomName(folder.path(), 0xC000));
}

} // namespace
} // namespace tarnbrook
