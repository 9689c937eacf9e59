#pragma once

#include "viewer/view/terrain_palette.h"

#include <QStringList>

class QSettings;

namespace tarnbrook {

class Prompts;

// The terrain palettes kept in the settings store under "Palettes", one binary value per palette
// named by it. Their order is the store's order of names, which the chosen index refers to.
QStringList paletteNames(QSettings& settings);

// The palette at index, which is corrected when out of range. A store with fewer than three
// palettes gets the built-in ones and index 2. A stored value that is not a whole number of
// entries is reported and deleted; then, as when nothing could be read, the fallback palette is
// used. The last entry always ends the palette.
Palette loadPalette(QSettings& settings, int& index, Prompts& prompts);

} // namespace tarnbrook
