/*
 * Implements Canvas by appending one Call to the public `calls` vector for each drawing call, in
 * the order made, so tests can check what was drawn. Every kind fills the same Call fields in its
 * own way, and of() picks out the calls of one kind.
 */
#pragma once

#include "generator/display/canvas.h"

#include <string>
#include <vector>

namespace varnock {

// Keeps every drawing call, for tests.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Clear, Point, Line, Box, Circle, Text };
    struct Call {
        // Each kind fills the coordinates differently: see the override that records it.
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Rgb colour;
        int penWidth = 0;
        std::string text;
    };

    // Clear keeps only the background colour; its coordinates and pen width stay 0.
    void clear(Rgb background) override { calls.push_back({Kind::Clear, 0, 0, 0, 0, background, 0, {}}); }
    void point(double x, double y, Rgb colour, int penWidth) override {
        // A point repeats its position in x2, y2.
        calls.push_back({Kind::Point, x, y, x, y, colour, penWidth, {}});
    }
    void line(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) override {
        calls.push_back({Kind::Line, x1, y1, x2, y2, colour, penWidth, {}});
    }
    void box(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) override {
        calls.push_back({Kind::Box, x1, y1, x2, y2, colour, penWidth, {}});
    }
    void circle(double x, double y, double radius, Rgb colour, int penWidth) override {
        // A circle keeps its centre in x1, y1 and its radius in both x2 and y2.
        calls.push_back({Kind::Circle, x, y, radius, radius, colour, penWidth, {}});
    }
    void text(double x, double y, const std::string& t, Rgb colour) override {
        // Text has no pen width; its position is repeated in x2, y2.
        calls.push_back({Kind::Text, x, y, x, y, colour, 0, t});
    }

    // Copies of the calls of one kind, in the order they were made.
    std::vector<Call> of(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }

    std::vector<Call> calls;
};

} // namespace varnock
