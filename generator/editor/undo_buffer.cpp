/*
 * Records changed pixels in an UndoBuffer and writes them back on UNDO.
 */
#include "generator/editor/undo_buffer.h"

namespace varnock {

bool UndoBuffer::record(int x, int y, int previous) {
    if (count() >= kCapacity) {
        overflowed_ = true;
        return false;
    }
    entries_.push_back({x, y, static_cast<std::uint8_t>(previous)});
    return true;
}

std::string undo(const UndoBuffer& buffer, EditorBitmap& bitmap) {
    // Entries are applied first to last, so for a pixel with several entries the last one stays.
    for (const UndoBuffer::Entry& e : buffer.entries())
        bitmap.set(e.x, e.y, e.previous);
    return buffer.overflowed() ? "Too large for undo buffer." : "";
}

} // namespace varnock
