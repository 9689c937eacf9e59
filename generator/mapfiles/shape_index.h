#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varnock {

// The colour index each imported shape is drawn with. Without LOAD ALL a shape's type must equal
// one of six parameter boxes, and box k gives index k; with LOAD ALL every shape is taken and the
// index runs 1, 2, ... 200 and then from 1 again.
class ShapeIndexes {
public:
    static constexpr int kBoxes = 12;
    static constexpr int kLoadAllIndexes = 200;

    ShapeIndexes(bool loadAll, const std::array<std::string, kBoxes>& parameters)
        : loadAll_(loadAll), parameters_(parameters) {}

    // The index of the next shape, whose type is matched against boxes P(firstBox) to
    // P(firstBox + 5); firstBox 0 for a kind of shape that no box lists. Nothing when the shape is
    // passed over.
    std::optional<int> next(std::string_view type, int firstBox);

private:
    bool loadAll_;
    std::array<std::string, kBoxes> parameters_;
    int taken_ = 0;
};

// Types are equal when their texts are, ignoring letter case ("0x4B" and "0x4b") and blanks
// around them, or when both are decimal numbers of the same value ("1" and "1.0").
bool sameType(std::string_view a, std::string_view b);

} // namespace varnock
