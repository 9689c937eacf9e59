/*
 * Tests loadPalette and paletteNames against an INI file in a fresh scratch folder, with
 * RecordingPrompts capturing every message. It also checks how PaletteDialog picks and enables its
 * selection.
 */
#include "viewer/shell/palette_store.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/shell/frame_test_support.h"
#include "viewer/shell/palette_dialog.h"
#include "viewer/shell/prompts.h"

#include <QComboBox>
#include <QSettings>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

// Members are built in declaration order, so the folder exists before settings takes its path.
// Each test therefore starts from an empty store.
struct Store {
    fixture::ScratchFolder folder;
    QSettings settings{QString::fromStdString(folder.path() + "/Tarnbrook.ini"), QSettings::IniFormat};
    RecordingPrompts prompts;
};

// The first load seeds the store without any message. The second load, with index 0, reads
// Blue-Red back from the store, which shows that stored values decode to the built-in ones.
TEST(PaletteStore, AnEmptyStoreGetsTheBuiltInPalettesAndChoosesDefault) {
    Store store;
    int index = 0;
    EXPECT_EQ(loadPalette(store.settings, index, store.prompts), *builtInPalette("Default"));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(paletteNames(store.settings), QStringList({"Blue-Red", "Blue-Yellow", "Default"}));
    EXPECT_TRUE(store.prompts.entries.empty());
    index = 0;
    EXPECT_EQ(loadPalette(store.settings, index, store.prompts), *builtInPalette("Blue-Red"));
}

TEST(PaletteStore, AnIndexOutOfRangeIsResetWithAMessage) {
    Store store;
    int index = 0;
    loadPalette(store.settings, index, store.prompts);
    // With three names stored, index 3 is one past the end.
    index = 3;
    EXPECT_EQ(loadPalette(store.settings, index, store.prompts), *builtInPalette("Default"));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(store.prompts.texts(), std::vector<std::string>{"Resetting palette choice to default."});
}

TEST(PaletteStore, ACorruptValueIsReportedDeletedAndTheFallbackUsed) {
    Store store;
    int index = 0;
    loadPalette(store.settings, index, store.prompts);
    // A value of 100 arbitrary bytes that cannot be decoded as a palette.
    store.settings.setValue("Palettes/Bad", QByteArray(100, 'x'));
    index = 0; // "Bad" sorts first
    EXPECT_EQ(loadPalette(store.settings, index, store.prompts), fallbackPalette());
    EXPECT_EQ(store.prompts.texts(), std::vector<std::string>{"Palette appears to be corrupt."});
    // The corrupt key is removed from the store, not just skipped.
    EXPECT_FALSE(paletteNames(store.settings).contains("Bad"));
}

TEST(PaletteStore, AStoredPaletteIsAlwaysTerminated) {
    Store store;
    int index = 0;
    loadPalette(store.settings, index, store.prompts);
    // Thresholds 0 and 200 with no terminator. The load must still end the palette, and the size
    // check shows the last threshold is replaced rather than a new entry appended.
    Palette open{{0, rgb555(1, 1, 1)}, {200, rgb555(2, 2, 2)}};
    const std::vector<std::uint8_t> bytes = paletteBytes(open);
    store.settings.setValue("Palettes/A", QByteArray(reinterpret_cast<const char*>(bytes.data()), 16));
    index = 0;
    const Palette loaded = loadPalette(store.settings, index, store.prompts);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.back().threshold, kPaletteTerminator);
}

TEST(PaletteDialog, ListsTheNamesAndSelectsTheCurrentOne) {
    // Widgets cannot be built without a QApplication.
    testing::ensureApplication();
    PaletteDialog dialog({"Blue-Red", "Blue-Yellow", "Default"}, 2);
    EXPECT_EQ(dialog.windowTitle(), "Choose TMF Palette");
    EXPECT_EQ(dialog.selection(), 2);
    // Current 5 with one name falls back to the first entry.
    EXPECT_EQ(PaletteDialog({"A"}, 5).selection(), 0);
    // An empty name list leaves nothing to choose, so the list is disabled.
    EXPECT_FALSE(PaletteDialog({}, 0).list().isEnabled());
}

} // namespace
} // namespace tarnbrook
