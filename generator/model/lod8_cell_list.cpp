/*
 * Builds, restores and decodes the list of LOD8 cells a map point store covers, each cell packed
 * into one double as n8y + n8x / 1000. build() walks the store's points and appends each new
 * value, restore() takes a list as a map file held it, and the decoders, cellsForWriters() and
 * boxTexts() turn entries back into column and row. Every rebuild or restore starts from clear(),
 * so no entry, count or flag of an earlier list survives.
 */
#include "generator/model/lod8_cell_list.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"

#include <algorithm>

namespace varnock {

void Lod8CellList::clear() {
    entries_.fill(-1);
    count_ = 0;
    overflowed_ = false;
}

void Lod8CellList::build(const MapPointStore& store) {
    clear();
    const int last = std::min(store.lastIndex, store.capacity());
    // Consecutive points nearly always share their cell; the search is made only on a change.
    double previous = -1;
    for (int i = 0; i <= last; ++i) {
        if (store.isSeparator(i))
            continue;
        const double v = store.n8y[i] + store.n8x[i] / 1000.0;
        // A repeat is skipped here only once count_ passes 1, so the second point of the first
        // cell still gets through; the search below covers nothing yet, and that point fills entry
        // 1.
        if (v == previous && count_ > 1)
            continue;
        previous = v;
        const auto known = entries_.begin() + 1;
        const auto end = entries_.begin() + std::max(count_, 1);
        if (std::find(known, end, v) != end)
            continue;
        if (count_ == kEntries) {
            overflowed_ = true;
            continue;
        }
        entries_[count_++] = v;
    }
    // The distinct values sort ascending; the original pairwise swapping passes end in the same
    // order, so any sort will do.
    if (count_ > 2)
        std::sort(entries_.begin() + 1, entries_.begin() + count_);
}

void Lod8CellList::restore(const std::vector<double>& entries, int count) {
    clear();
    std::copy_n(entries.begin(), std::min<std::size_t>(entries.size(), kEntries), entries_.begin());
    count_ = std::clamp(count, 0, kEntries);
}

Lod8Cell Lod8CellList::decodeForDisplay(double v) {
    // E.g. 127.405: the row is Int(v), 127, while the fraction times 1000 can land a hair below
    // 405; the small addition lifts it over before Int cuts.
    return {static_cast<int>(Int((v - Int(v)) * 1000 + 0.00001)), static_cast<int>(Int(v))};
}

Lod8Cell Lod8CellList::decodeForWriters(double v) {
    return {static_cast<int>(Int((v - Int(v)) * 1000 + 0.0001)), static_cast<int>(Int(v))};
}

std::vector<Lod8Cell> Lod8CellList::cellsForWriters() const {
    std::vector<Lod8Cell> cells;
    for (int i = 1; i < count_; ++i)
        cells.push_back(decodeForWriters(entries_[i]));
    return cells;
}

std::array<std::string, 20> Lod8CellList::boxTexts() const {
    std::array<std::string, 20> texts;
    for (int k = 0; k < 20; ++k) {
        const double v = entries_[k + 1];
        if (v == -1)
            continue;
        const Lod8Cell c = decodeForDisplay(v);
        texts[k] = formatNumber(c.n8x) + ", " + formatNumber(c.n8y);
    }
    return texts;
}

} // namespace varnock
