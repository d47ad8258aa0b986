// The wall clock of a host run: the system clock, moved forward by the script's `clock`
// commands so that day-based rules (the login reward) can be played without waiting a day.
#pragma once

#include "engine/base/Clock.h"

namespace velunor::host {

class ShiftedClock : public engine::Clock {
  public:
    double nowSeconds() const override { return system_.nowSeconds() + shift_; }
    void advance(double seconds) { shift_ += seconds; }

  private:
    engine::SystemClock system_;
    double shift_ = 0.0;
};

}  // namespace velunor::host
