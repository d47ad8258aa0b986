// The wall clock, reached through one replaceable source so tests can set the time.
// Game time (frames) never comes from here; only dates, login rewards and ad pacing do.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual double nowSeconds() const = 0;
    int64_t nowMilliseconds() const;
    // Local calendar time of `nowSeconds`.
    std::tm localTime() const;
};

class SystemClock : public Clock {
  public:
    double nowSeconds() const override;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
  public:
    explicit ManualClock(double seconds = 0.0) : seconds_(seconds) {}
    double nowSeconds() const override { return seconds_; }
    void set(double seconds) { seconds_ = seconds; }
    void advance(double seconds) { seconds_ += seconds; }

  private:
    double seconds_;
};

// The clock in use; not owned. nullptr restores the system clock.
Clock& clock();
void setClock(Clock* replacement);

}  // namespace engine
