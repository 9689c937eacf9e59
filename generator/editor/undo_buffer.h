#pragma once

#include "generator/editor/editor_bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnock {

// The pixels the last recording operation changed, with the index each had before. It holds up
// to 100000 of them; an operation that changes more goes on, but the pixels beyond are not
// recorded and UNDO says so.
class UndoBuffer {
public:
    static constexpr int kCapacity = 100000;

    struct Entry {
        int x = 0;
        int y = 0;
        std::uint8_t previous = 0;
        bool operator==(const Entry&) const = default;
    };

    void clear() {
        entries_.clear();
        overflowed_ = false;
    }
    // False, recording nothing, once the buffer is full.
    bool record(int x, int y, int previous);
    // Records the pixel's index as it is now, before the caller changes it.
    bool recordPixel(const EditorBitmap& bitmap, int x, int y) { return record(x, y, bitmap.at(x, y)); }

    int count() const { return static_cast<int>(entries_.size()); }
    bool overflowed() const { return overflowed_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    bool overflowed_ = false;
};

// UNDO: gives every recorded pixel its previous index again, first to last. The buffer stays as
// it is, so a second UNDO restores the same pixels once more. Returns the status text: empty, or
// "Too large for undo buffer." when the operation changed more pixels than the buffer held.
std::string undo(const UndoBuffer& buffer, EditorBitmap& bitmap);

} // namespace varnock
