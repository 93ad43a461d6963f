#pragma once

namespace verdantia {

/// The one source of time: both the date and the length of a frame come from it.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970.
    virtual double now() const = 0;
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start) : time_(start) {}
    double now() const override { return time_; }
    void advance(double seconds) { time_ += seconds; }

private:
    double time_ = 0;
};

} // namespace verdantia
