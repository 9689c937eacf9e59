/*
 * Tests change detection with a fake time source backed by a map, so changes are signalled by
 * editing the map rather than waiting on the file system's clock.
 */
#include "viewer/shell/changed_files.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace tarnbrook {
namespace {

using fixture::ScratchFolder;

// Opens two LWM files and seeds the map with the times the document recorded, so nothing counts as
// changed at the start.
struct Harness {
    Harness() {
        a = folder.write("a.bgl", fixture::lwmCellFile(10, 10));
        b = folder.write("b.bgl", fixture::lwmCellFile(11, 10));
        doc.OpenTerrainFile(a, true, false);
        doc.OpenTerrainFile(b, true, false);
        times[a] = doc.m_lwmSections[0].fileTime;
        times[b] = doc.m_lwmSections[1].fileTime;
    }
    FileTimeSource source() {
        // A path missing from the map gives nothing, just as a file that cannot be examined does.
        return [this](const std::string& path) -> std::optional<std::int64_t> {
            auto it = times.find(path);
            return it == times.end() ? std::nullopt : std::optional(it->second);
        };
    }
    ScratchFolder folder;
    std::string a, b;
    CTarnbrookDoc doc;
    RecordingPrompts prompts;
    std::map<std::string, std::int64_t> times;
};

TEST(ChangedFiles, AskedOncePerChangeAndReloadedOnYes) {
    Harness h;
    EXPECT_FALSE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    EXPECT_TRUE(h.prompts.entries.empty());

    // b is rewritten with another cell; Yes reloads it.
    fixture::writeFile(h.b, fixture::lwmCellFile(12, 10));
    // The source reads only the map, so bumping the time is what signals the change; rewriting the
    // file gives the reload new content to read.
    h.times[h.b] += 5;
    h.prompts.answers = {true};
    EXPECT_TRUE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    ASSERT_EQ(h.prompts.entries.size(), 1u);
    EXPECT_EQ(h.prompts.entries[0].title, "Notice");
    EXPECT_EQ(h.prompts.entries[0].text, h.b + " has changed. Reload?");
    // The new cell column shows that the rewritten file was really read again.
    EXPECT_EQ(h.doc.m_maxCellX, 12);
    // The new time was stored, so an immediate second check asks nothing.
    EXPECT_FALSE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    EXPECT_EQ(h.prompts.entries.size(), 1u);

    // a changes and the user says No: nothing reloads and the question is not repeated.
    h.times[h.a] += 7;
    EXPECT_FALSE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    EXPECT_FALSE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    EXPECT_EQ(h.prompts.entries.size(), 2u);
    // The declined change's time is still stored in the section.
    EXPECT_EQ(h.doc.m_lwmSections[0].fileTime, h.times[h.a]);
}

TEST(ChangedFiles, FilesThatCannotBeExaminedArePassedOver) {
    Harness h;
    // With a's time missing and b's unchanged, there is no question, and the queued answer goes
    // unused.
    h.times.erase(h.a);
    h.prompts.answers = {true};
    EXPECT_FALSE(reloadChangedFiles(h.doc, h.prompts, h.source()));
    EXPECT_TRUE(h.prompts.entries.empty());
    EXPECT_EQ(fileModificationTime(h.folder.path() + "/gone.bgl"), std::nullopt);
    // Without the fake, stat returns the same time the document recorded when it opened the file.
    EXPECT_EQ(fileModificationTime(h.a), h.doc.m_lwmSections[0].fileTime);
}

} // namespace
} // namespace tarnbrook
