// One finger on the screen: where it is, where it was, where it started; in world points (design
// points, y up) and in view pixels (the window's frame, y down).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
  public:
    // A touch that starts at this point; `view` is the same point in view pixels.
    static Touch* create(int id, const Vec2& world, const Vec2& view);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    // Movement since the previous location.
    Vec2 getDelta() const { return location_ - previousLocation_; }
    const Vec2& getLocationInView() const { return locationInView_; }
    const Vec2& getPreviousLocationInView() const { return previousLocationInView_; }
    const Vec2& getStartLocationInView() const { return startLocationInView_; }

    // The finger moved (or lifted) here; the current location becomes the previous one.
    void moveTo(const Vec2& world, const Vec2& view);

  private:
    Touch(int id, const Vec2& world, const Vec2& view);

    int id_;
    Vec2 location_, previousLocation_, startLocation_;
    Vec2 locationInView_, previousLocationInView_, startLocationInView_;
};

}  // namespace engine
