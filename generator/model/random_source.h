#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace varnock {

// Uniform pseudo-random numbers in [0, 1), injected so that tests can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A seeded Mersenne twister: the same seed gives the same displacements run after run.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed = 1) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// For tests: returns the given values in turn, starting again after the last.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty())
            return 0;
        const double v = values_[position_];
        position_ = (position_ + 1) % values_.size();
        return v;
    }

private:
    std::vector<double> values_;
    std::size_t position_ = 0;
};

} // namespace varnock
