#pragma once

#include <array>
#include <string>
#include <vector>

namespace varnock {

class MapPointStore;

struct Lod8Cell {
    int n8x = 0;
    int n8y = 0;
    bool operator==(const Lod8Cell&) const = default;
};

// The LOD8 cells a project covers (`n8`), as the LOD8 Squares panel and the writers see them.
// Each used entry holds n8y + n8x / 1000, unused ones -1. The list keeps an odd shape that the
// panel and the writers rely on: the search for known cells skips entry 0, so the first cell
// found lands in entries 0 and 1, and the distinct cells are entries 1 to count - 1.
class Lod8CellList {
public:
    // As many entries as the map file keeps, so that a bitmap spanning more than a hundred LOD8
    // cells still has every cell written; read-in refuses a project beyond that.
    static constexpr int kEntries = 1001;

    Lod8CellList() { clear(); }

    void clear();

    // Rebuilds the list from every point entry 0 to N of the store, then sorts entries 1 to
    // count - 1 ascending. Once all 101 entries are used further cells are left out and
    // overflowed() says so, instead of writing past the end of the list.
    void build(const MapPointStore& store);

    int count() const { return count_; }
    bool overflowed() const { return overflowed_; }
    const std::array<double, kEntries>& entries() const { return entries_; }
    double entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }

    // Sets the list as a map file saved it; entries beyond 101 are not kept and values are taken
    // as they are.
    void restore(const std::vector<double>& entries, int count);

    // Decoding an entry. The display adds 0.00001 before cutting the column, the writers 0.0001;
    // both only undo the binary error of n8x / 1000.
    static Lod8Cell decodeForDisplay(double v);
    static Lod8Cell decodeForWriters(double v);

    // The distinct cells, entries 1 to count - 1 in list order, decoded as the writers do.
    std::vector<Lod8Cell> cellsForWriters() const;

    // The twenty boxes of the LOD8 Squares panel: entries 1 to 20 as "n8x, n8y" in the general
    // number format; an entry of -1 gives an empty box.
    std::array<std::string, 20> boxTexts() const;

private:
    std::array<double, kEntries> entries_{};
    int count_ = 0;
    bool overflowed_ = false;
};

} // namespace varnock
