#include "generator/model/pixel_grid.h"

#include <algorithm>
#include <cstring>

namespace varnock {

void PixelGrid::allocate(int width, int height) {
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    // The codes first: when the machine cannot give them, the grid stays as it was. Eight spare
    // bytes at the end let a row be read eight codes at a time up to its spare column.
    LargeArray<std::uint8_t> codes;
    zeroedArray(codes, (static_cast<std::size_t>(w) + 1) * (static_cast<std::size_t>(h) + 1) + 8);
    codes_.swap(codes);
    wide_ = {};
    width_ = w;
    height_ = h;
    for (int c = 0; c < 256; ++c)
        decode_[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(c);
    coloursKnown_ = false;
    colourCode_ = {};
    markCode_ = {};
    marks_.clear();
    lastMark_ = {0, 0};
}

PixelGrid::Row PixelGrid::row(int y) const {
    Row r;
    if (wide_.empty()) {
        r.codes_ = codes_.data() + offset(0, y);
        r.decode_ = decode_.data();
    } else {
        r.wide_ = wide_.data() + offset(0, y);
    }
    return r;
}

void PixelGrid::setColourRow(int y, const std::uint8_t* colours) {
    if (!allocated(0, y))
        return;
    if (!wide_.empty()) {
        std::copy_n(colours, width_, wide_.data() + offset(0, y));
        return;
    }
    if (!marks_.empty()) {
        for (int x = 0; x < width_; ++x)
            set(x, y, colours[x]);
        return;
    }
    std::memcpy(codes_.data() + offset(0, y), colours, static_cast<std::size_t>(width_));
    if (coloursKnown_)
        for (int x = 0; x < width_; ++x)
            colourCode_[colours[x]] = true;
}

bool PixelGrid::set(int x, int y, std::int16_t value) {
    if (!allocated(x, y))
        return false;
    const std::size_t i = offset(x, y);
    if (!wide_.empty()) {
        wide_[i] = value;
        return true;
    }
    if (value >= 0 && value <= 255) {
        const auto c = static_cast<std::size_t>(value);
        if (!markCode_[c]) {
            codes_[i] = static_cast<std::uint8_t>(value);
            colourCode_[c] = true;
            return true;
        }
    } else if (const int code = markCode(value); code >= 0) {
        codes_[i] = static_cast<std::uint8_t>(code);
        return true;
    }
    turnWide();
    wide_[i] = value;
    return true;
}

int PixelGrid::markCode(std::int16_t value) {
    if (lastMark_.second != 0 && lastMark_.first == value)
        return lastMark_.second;
    for (const auto& m : marks_) {
        if (m.first == value) {
            lastMark_ = m;
            return m.second;
        }
    }
    learnColoursInUse();
    // Never code 0, the background, which the spare row and column and every pass's quick skip
    // rely on, nor 250 to 255, the colours read-in itself writes (erased line pixels, the no-VTP
    // frame) whether the bitmap holds them or not.
    for (int c = 249; c > 0; --c) {
        const auto k = static_cast<std::size_t>(c);
        if (colourCode_[k] || markCode_[k])
            continue;
        markCode_[k] = true;
        decode_[k] = value;
        marks_.emplace_back(value, static_cast<std::uint8_t>(c));
        lastMark_ = marks_.back();
        return c;
    }
    return -1;
}

void PixelGrid::learnColoursInUse() {
    if (coloursKnown_)
        return;
    // Until now every code was its own colour; set() keeps this up to date from here on.
    const std::uint8_t* p = codes_.data();
    const std::size_t n = cellCount();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, p + i, sizeof eight);
        if (eight == 0)
            continue;
        for (std::size_t k = i; k < i + 8; ++k)
            colourCode_[p[k]] = true;
    }
    for (; i < n; ++i)
        colourCode_[p[i]] = true;
    coloursKnown_ = true;
}

void PixelGrid::turnWide() {
    LargeArray<std::int16_t> wide;
    zeroedArray(wide, cellCount() + 8);
    for (std::size_t i = 0; i < cellCount(); ++i)
        wide[i] = decode_[codes_[i]];
    wide_.swap(wide);
    codes_ = {};
}

} // namespace varnock
