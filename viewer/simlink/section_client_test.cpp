// FSUIPC and FDSConnection clients against our fs9.exe and against scripted windows that answer
// badly or not at all.

#include "viewer/simlink/section_client.h"

#include "viewer/simlink/little_endian.h"
#include "viewer/simlink/name_tables.h"
#include "viewer/simlink/shared_section.h"
#include "viewer/simlink/sim_values.h"
#include "viewer/simlink/simlink_test_support.h"

#include <fcntl.h>
#include <sys/mman.h>

namespace tarnbrook {
namespace {

using testing::LinkFolderScope;
using testing::ScriptedWindow;
using testing::StandIn;

// Short enough that a silent peer costs the test little, long enough for a loaded machine to
// answer a scripted window.
constexpr LinkTiming kQuick{150, 5, 10};

class SectionLink : public ::testing::Test {
protected:
    void SetUp() override {
        // Without VT_BUILD_DIR there is no fs9.exe to start, so every test is skipped, including
        // those that use only scripted windows.
        if (StandIn::program().empty())
            GTEST_SKIP() << "VT_BUILD_DIR is set by ctest";
        // The flight file sits beside the folder, not in it, so leftovers() never reports it. Its
        // name follows the folder's, so no two tests share one.
        flight = folder.path().parent_path() / (folder.path().filename().string() + ".flt");
        std::ofstream(flight) << "[SimVars.0]\r\nLatitude=N51.5\r\nLongitude=W0.25\r\nAltitude = 2000";
    }
    void TearDown() override {
        std::filesystem::remove(flight);
        EXPECT_EQ(folder.leftovers(), std::vector<std::string>{});
    }

    LinkFolderScope folder;
    std::filesystem::path flight;
};

// Queues one read and processes the list at once. `bytes` is zeroed and 8 long, so `size` must be
// at most 8.
std::uint64_t readBack(SectionClient& client, std::uint32_t offset, std::uint32_t size) {
    std::uint8_t bytes[8] = {};
    EXPECT_TRUE(client.read(offset, size, bytes));
    EXPECT_TRUE(client.process());
    return loadLittle(bytes, size);
}

TEST_F(SectionLink, PackedOffsetsRoundTripThroughTheStandIn) {
    struct Case {
        const char* links;
        const SectionLinkNames& names;
        const char* logName;
    };
    for (const Case& c :
         {Case{"fsuipc", fsuipcNames(), "FSUIPC"}, Case{"fds", fdsConnectionNames(), "FDSConnection"}}) {
        StandIn fs9({flight.string(), "--links", c.links, "--heading", "90"});
        ASSERT_TRUE(fs9.ready()) << fs9.log();
        SectionClient client(c.names);
        ASSERT_TRUE(client.open()) << static_cast<int>(client.error());

        std::int64_t latitude = 0;
        std::int64_t longitude = 0;
        std::uint32_t heading = 0;
        ASSERT_TRUE(client.read(sim::kLatitude, 8, &latitude));
        ASSERT_TRUE(client.read(sim::kLongitude, 8, &longitude));
        ASSERT_TRUE(client.read(sim::kHeading, 4, &heading));
        ASSERT_TRUE(client.process());
        // This is the flight file's N51.5 through latitudeToSim. W0.25 is checked as near -0.25
        // after converting back.
        EXPECT_EQ(latitude, 24581058237417244);
        EXPECT_NEAR(longitudeFromSim(longitude), -0.25, 1e-12);
        // --heading 90 gives 90 x 2^32 / 360 = 0x40000000.
        EXPECT_EQ(heading, 0x40000000u);

        // Every value the viewer writes comes back as written, in one list with its reads.
        const struct {
            std::uint32_t offset;
            std::uint32_t size;
            std::uint64_t value;
        } writes[] = {{sim::kLatitude, 8, static_cast<std::uint64_t>(latitudeToSim(-12.5))},
                      {sim::kLongitude, 8, static_cast<std::uint64_t>(longitudeToSim(100.25))},
                      {sim::kNav1Course, 2, 270},
                      {sim::kAdf, 2, 0x0345},
                      {sim::kAdfExtension, 2, 0x0105},
                      {sim::kAdfTuned, 1, 2},
                      {sim::kNav1, 2, 0x1345},
                      {sim::kNav1Flags, 2, 0x0100},
                      {sim::kNav1Tuned, 1, 2},
                      {sim::kAutopilotHeading, 2, 0x2000}};
        // Zeroed because each read fills only `size` bytes of its 8-byte slot. On a little-endian
        // host a 1- or 2-byte read then equals the written value.
        std::uint64_t back[std::size(writes)] = {};
        for (std::size_t i = 0; i < std::size(writes); ++i) {
            std::uint8_t bytes[8];
            storeLittle(bytes, writes[i].size, writes[i].value);
            ASSERT_TRUE(client.write(writes[i].offset, writes[i].size, bytes));
            // Each read is queued right after its write, so one process answers them in order and
            // every read sees its own write.
            ASSERT_TRUE(client.read(writes[i].offset, writes[i].size, &back[i]));
        }
        ASSERT_TRUE(client.process());
        for (std::size_t i = 0; i < std::size(writes); ++i)
            EXPECT_EQ(back[i], writes[i].value) << c.links << " " << std::hex << writes[i].offset;
        // The autopilot turned the aircraft.
        EXPECT_EQ(readBack(client, sim::kHeading, 4), 0x20000000u);

        const std::vector<std::string> log = fs9.writes();
        ASSERT_EQ(log.size(), std::size(writes));
        // The first line gives the latitude write's offset and the latitudeToSim(-12.5) value in
        // hex. The last gives the autopilot heading in degrees.
        EXPECT_EQ(log.front(),
                  std::string(c.logName) + " write 0x0560 0xFFEACDB40E38E38E latitude -12.500000");
        EXPECT_EQ(log.back(), std::string(c.logName) + " write 0x07CC 0x2000 autopilot heading 45.0");

        client.close();
        EXPECT_FALSE(globalGetAtomName(folder.path(), 0xC000).has_value()); // the atom went with it
        EXPECT_EQ(fs9.stop(), 0);
    }
}

TEST_F(SectionLink, FailureCodes) {
    SectionClient client(fdsConnectionNames(), kQuick);
    std::uint32_t value = 0;
    // Before open nothing can be queued or processed, and both calls report NotOpen.
    EXPECT_FALSE(client.read(sim::kHeading, 4, &value));
    EXPECT_EQ(client.error(), LinkError::NotOpen);
    EXPECT_FALSE(client.process());
    EXPECT_EQ(client.error(), LinkError::NotOpen);

    EXPECT_FALSE(client.open());
    EXPECT_EQ(client.error(), LinkError::NoWindow);
    {
        // A link folder that does not exist also reports NoWindow, not a different error.
        testing::ScopedLinkFolder none("/tmp/no such simulator folder");
        EXPECT_FALSE(client.open());
        EXPECT_EQ(client.error(), LinkError::NoWindow);
    }

    StandIn fs9({flight.string(), "--links", "fds"});
    ASSERT_TRUE(fs9.ready()) << fs9.log();
    ASSERT_TRUE(client.open());
    // A second open is refused and leaves the first link open.
    EXPECT_FALSE(client.open());
    EXPECT_EQ(client.error(), LinkError::AlreadyOpen);
    EXPECT_TRUE(client.isOpen());

    // Requests up to 0x7F00 bytes fit; one byte more is refused and the list stays usable.
    std::vector<std::uint8_t> big(0x7F00 - 20 - 12 - 20);
    std::uint32_t heading = 0;
    ASSERT_TRUE(client.read(sim::kHeading, 4, &heading)); // 20 bytes
    // Subtracting 20 for the heading read and 12 for this write leaves exactly 20 bytes. The
    // 4-byte read counted as 20 fits there and the 8-byte one does not.
    ASSERT_TRUE(client.write(0x4000, static_cast<std::uint32_t>(big.size()), big.data()));
    EXPECT_FALSE(client.read(0x6000, 8, big.data()));
    EXPECT_EQ(client.error(), LinkError::RequestTooLarge);
    EXPECT_TRUE(client.read(0x6000, 4, big.data()));
    EXPECT_TRUE(client.process());
    EXPECT_EQ(heading, 0u);
    EXPECT_FALSE(client.write(0, 0xFFFFFFFF, big.data())); // a size that would wrap a 32-bit sum
    EXPECT_EQ(client.error(), LinkError::RequestTooLarge);
    client.close();
}

TEST_F(SectionLink, APeerThatNeverAnswersFailsAfterItsTries) {
    ScriptedWindow silent(folder.path(), "FSUIPC", [](std::uint32_t, std::uint64_t, std::uint64_t) {
        return std::optional<std::int64_t>();
    });
    SectionClient client(fsuipcNames(), kQuick);
    // The silent window accepts and holds each connection without answering, so every try of the
    // client goes unanswered.
    ASSERT_TRUE(client.open());
    std::uint32_t heading = 7;
    ASSERT_TRUE(client.read(sim::kHeading, 4, &heading));
    EXPECT_FALSE(client.process());
    EXPECT_EQ(client.error(), LinkError::CallFailed);
    // One connection per try: a silent peer is tried exactly kQuick.tries times before process
    // fails.
    EXPECT_EQ(silent.calls(), kQuick.tries);
    // A failed process writes nothing into the read's destination.
    EXPECT_EQ(heading, 7u);
    client.close();

    // One that does not even take the connection fails the same way.
    ScriptedWindow deaf(folder.path(), "FDSConnection");
    SectionClient fds(fdsConnectionNames(), kQuick);
    ASSERT_TRUE(fds.open());
    // Nothing is queued, yet process still calls the window and fails.
    EXPECT_FALSE(fds.process());
    EXPECT_EQ(fds.error(), LinkError::CallFailed);
}

// A window that answers `result` after letting `damage` change the section the client sent.
ScriptedWindow::Answer answering(const std::filesystem::path& folder, std::int64_t result,
                                 std::function<void(std::span<std::uint8_t>)> damage) {
    // The atom in the w parameter names the section the client sent. The answer maps that file
    // itself so it can change the section before replying.
    return [folder, result, damage](std::uint32_t, std::uint64_t atom, std::uint64_t) {
        const auto name = globalGetAtomName(folder, static_cast<std::uint16_t>(atom));
        // An unknown atom or a missing file skips the damage but still returns `result`.
        const int fd = name ? ::open((folder / sectionFile(*name)).c_str(), O_RDWR) : -1;
        if (fd >= 0) {
            // 32768 bytes are mapped, the span every damage case writes into. Closing fd after
            // mmap leaves the mapping in place.
            void* data = ::mmap(nullptr, 32768, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            ::close(fd);
            if (data != MAP_FAILED) {
                damage({static_cast<std::uint8_t*>(data), 32768});
                ::munmap(data, 32768);
            }
        }
        return std::optional<std::int64_t>(result);
    };
}

TEST_F(SectionLink, AnAnswerThatCannotBeWalkedIsAFailure) {
    // Layout the cases rely on: the list starts with a kind at 0, the read's size is at 8, where
    // it is sent is at 12, and its 4 data bytes are at 16. Kind 0 at 0 is the end mark.
    auto put = [](std::span<std::uint8_t> s, std::size_t at, std::uint32_t v) {
        storeLittle(s.data() + at, 4, v);
    };
    const struct {
        const char* what;
        std::int64_t result;
        std::function<void(std::span<std::uint8_t>)> damage;
        bool ok;
    } cases[] = {
        {"served", 1, [&](std::span<std::uint8_t> s) { put(s, 16, 0x12345678); }, true},
        {"answer 0", 0, [](std::span<std::uint8_t>) {}, false},
        {"a read grown past the section", 1, [&](std::span<std::uint8_t> s) { put(s, 8, 40000); }, false},
        {"a read of another size", 1, [&](std::span<std::uint8_t> s) { put(s, 8, 2); }, false},
        {"a read sent elsewhere", 1, [&](std::span<std::uint8_t> s) { put(s, 12, 9); }, false},
        {"the list cut short", 1, [&](std::span<std::uint8_t> s) { put(s, 0, 0); }, false},
        // Kinds the client never sends are stepped over by their shapes, up to the end mark.
        {"other kinds", 1,
         [&](std::span<std::uint8_t> s) {
             // The read ends at 20. Kind 5 then takes 12 + 8 bytes to 40, kind 6 takes 16 to 56,
             // and kind 7 takes 16 plus the 3 stored at 64, ending at 75. Kind 3 with size 0 at 83
             // takes 16 to 91, where kind 0 ends the list, so records need not be 4-aligned.
             put(s, 16, 0x12345678);
             put(s, 20, 5); // a 12-byte head and 8 bytes
             put(s, 40, 6); // a 16-byte head
             put(s, 56, 7); // a 16-byte head and the length it holds
             put(s, 64, 3);
             put(s, 75, 3); // as a read, with nothing to read
             put(s, 83, 0);
             put(s, 91, 0);
         },
         true},
        {"no end before the section ends", 1,
         [&](std::span<std::uint8_t> s) {
             // 12-byte kind-4 records fill the section from 20 to within 12 bytes of its end, so
             // the walk runs out of section before any end mark.
             for (std::size_t at = 20; at + 12 <= s.size(); at += 12) {
                 put(s, at, 4); // a 12-byte head and no data
                 put(s, at + 8, 0);
             }
         },
         false},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh window and client, and the window is gone before the next case.
        ScriptedWindow window(folder.path(), "FSUIPC", answering(folder.path(), c.result, c.damage));
        SectionClient client(fsuipcNames(), kQuick);
        ASSERT_TRUE(client.open()) << c.what;
        std::uint32_t heading = 0;
        ASSERT_TRUE(client.read(sim::kHeading, 4, &heading));
        // Every bad shape, not only an answer of 0, must end in CallFailed.
        EXPECT_EQ(client.process(), c.ok) << c.what;
        if (c.ok)
            EXPECT_EQ(heading, 0x12345678u) << c.what;
        else
            EXPECT_EQ(client.error(), LinkError::CallFailed) << c.what;
    }
}

} // namespace
} // namespace tarnbrook
