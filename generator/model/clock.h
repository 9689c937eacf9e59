#pragma once

#include <initializer_list>
#include <vector>

namespace varnock {

// The timer behind the generator's "... seconds" reports: seconds since midnight. Injected so
// tests see fixed times.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

// The machine's local time.
class SystemClock : public Clock {
public:
    double secondsSinceMidnight() override;
};

// For tests: returns the given times in turn, repeating the last one.
class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(std::initializer_list<double> times) : times_(times) {}
    double secondsSinceMidnight() override {
        if (times_.empty())
            return 0;
        const double t = times_.front();
        if (times_.size() > 1)
            times_.erase(times_.begin());
        return t;
    }

private:
    std::vector<double> times_;
};

} // namespace varnock
