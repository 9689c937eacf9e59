/*
 * Keeps terrain palettes in one settings group. loadPalette first makes sure the group is seeded
 * and the index is usable, then decodes the chosen value. It falls back when nothing decodes and
 * always terminates the result, so callers get a usable palette even from a damaged store.
 */
#include "viewer/shell/palette_store.h"

#include "viewer/shell/prompts.h"

#include <QSettings>

namespace tarnbrook {

namespace {

constexpr const char* kPalettesGroup = "Palettes";

} // namespace

QStringList paletteNames(QSettings& settings) {
    settings.beginGroup(kPalettesGroup);
    const QStringList names = settings.childKeys();
    settings.endGroup();
    return names;
}

Palette loadPalette(QSettings& settings, int& index, Prompts& prompts) {
    QStringList names = paletteNames(settings);
    settings.beginGroup(kPalettesGroup);
    // Seeding writes the built-in palettes under their own names and keeps any other keys. The
    // names are read again and index 2 is then the third name in that order, with no message.
    if (names.size() < 3) {
        for (const NamedPalette& palette : builtInPalettes()) {
            const std::vector<std::uint8_t> bytes = paletteBytes(palette.entries);
            settings.setValue(palette.name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<int>(bytes.size())));
        }
        names = settings.childKeys();
        index = 2;
    } else if (index < 0 || index >= names.size()) {
        prompts.showError("Resetting palette choice to default.");
        index = 2;
    }
    std::optional<Palette> palette;
    if (index >= 0 && index < names.size()) {
        const QByteArray value = settings.value(names[index]).toByteArray();
        palette = paletteFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(value.constData()),
                                             static_cast<std::size_t>(value.size())));
        // A missing key reads as empty and falls back silently. A non-empty value that cannot be
        // decoded is reported and deleted, while the index is left as it is.
        if (!palette && !value.isEmpty()) {
            prompts.showError("Palette appears to be corrupt.");
            settings.remove(names[index]);
        }
    }
    settings.endGroup();
    Palette result = palette.value_or(fallbackPalette());
    terminatePalette(result);
    return result;
}

} // namespace tarnbrook
