#pragma once

#include "generator/model/large_arrays.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace varnock {

// The project bitmap during read-in: one signed 16-bit value per pixel, the colour index at first
// and the tracing marks (250 to 254, 11000 + elevation, 32000) once traced. Rows 0 to h - 1 run
// from the top, columns 0 to w - 1 from the left; one spare row h and column w are allocated as
// well and read 0 until written. Access outside that area reads 0 (background) and writes
// nothing, so neighbour tests at the edges never leave the grid.
//
// A bitmap of 8000 x 6000 pixels is 48 million values, and read-in keeps the grid beside a store
// of millions of entries. So each pixel is held in one byte, a code, while the values in use fit
// in 256 codes: a colour index is its own code, and each mark takes a code no colour of the grid
// uses. A grid whose values need more codes than there are (or a colour written whose code a mark
// has taken) is turned into 16-bit values once, and stays so; what it reads never changes.
class PixelGrid {
public:
    PixelGrid() { allocate(0, 0); }
    PixelGrid(int width, int height) { allocate(width, height); }

    // A fresh grid of background pixels; negative sizes count as 0. Throws std::bad_alloc, the grid
    // staying as it was, when the machine cannot give the memory.
    void allocate(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether (x, y) is a pixel of the bitmap (the spare row and column excluded).
    bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    std::int16_t at(int x, int y) const {
        if (!allocated(x, y))
            return 0;
        const std::size_t i = offset(x, y);
        return wide_.empty() ? decode_[codes_[i]] : wide_[i];
    }

    // Returns false, writing nothing, outside the allocated area. May throw std::bad_alloc when
    // the grid has to turn to 16-bit values and the machine has not the memory.
    bool set(int x, int y, std::int16_t value);

    // Row y (0 to height(), the spare row included) for the passes that go over every pixel:
    // row[x] for x from 0 to width() (the spare column last) reads what at(x, y) reads. A row
    // stays valid until the grid is allocated again or turns to 16-bit values; writing 0 (or any
    // colour that is its own code) never turns it.
    class Row {
    public:
        std::int16_t operator[](int x) const {
            const auto i = static_cast<std::size_t>(x);
            if (codes_) [[likely]]
                return decode_[codes_[i]];
            return wide_[i];
        }
        // The row's codes for passes that test every pixel against a table by code (see
        // tableByCode()), or null when the grid holds 16-bit values.
        const std::uint8_t* codes() const { return codes_; }
        // Whether every value of [x, x + 8) is 0, in one test where the grid holds codes. Reading
        // past the spare column is allowed: the arrays have eight values to spare at the end.
        bool eightZero(int x) const {
            const auto i = static_cast<std::size_t>(x);
            if (codes_) [[likely]] {
                std::uint64_t eight;
                std::memcpy(&eight, codes_ + i, sizeof eight);
                return eight == 0;
            }
            std::uint64_t a;
            std::uint64_t b;
            std::memcpy(&a, wide_ + i, sizeof a);
            std::memcpy(&b, wide_ + i + 4, sizeof b);
            return (a | b) == 0;
        }

    private:
        friend class PixelGrid;
        const std::uint8_t* codes_ = nullptr;
        const std::int16_t* decode_ = nullptr;
        const std::int16_t* wide_ = nullptr;
    };
    Row row(int y) const;

    // Row y's first width() pixels as colour indexes, for loading a bitmap into a fresh grid.
    void setColourRow(int y, const std::uint8_t* colours);

    // Whether the grid has turned to 16-bit values.
    bool holdsWideValues() const { return !wide_.empty(); }
    // A table by code of test(value) for the value each code stands for, while the grid holds
    // codes. Two pixels hold the same value exactly when they hold the same code, and code 0 is
    // the value 0.
    template <class Test>
    std::array<bool, 256> tableByCode(Test test) const {
        std::array<bool, 256> table{};
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = test(decode_[c]);
        return table;
    }

private:
    bool allocated(int x, int y) const { return x >= 0 && x <= width_ && y >= 0 && y <= height_; }
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * (static_cast<std::size_t>(width_) + 1) +
               static_cast<std::size_t>(x);
    }
    std::size_t cellCount() const {
        return (static_cast<std::size_t>(width_) + 1) * (static_cast<std::size_t>(height_) + 1);
    }
    // The code for a value outside 0 to 255, given a code no colour uses when it has none yet;
    // -1 when every code is taken.
    int markCode(std::int16_t value);
    void learnColoursInUse();
    void turnWide();

    int width_ = 0;
    int height_ = 0;
    LargeArray<std::uint8_t> codes_;
    std::array<std::int16_t, 256> decode_{};
    // Codes a colour holds (known once a mark first needed a code) and codes marks hold.
    bool coloursKnown_ = false;
    std::array<bool, 256> colourCode_{};
    std::array<bool, 256> markCode_{};
    std::vector<std::pair<std::int16_t, std::uint8_t>> marks_; // value, code
    std::pair<std::int16_t, std::uint8_t> lastMark_{0, 0};      // 0: none yet
    LargeArray<std::int16_t> wide_;
};

} // namespace varnock
