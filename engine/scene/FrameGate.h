// The frame bookkeeping that the scheduler and the action manager share (internal to the scene
// module): what is added during a frame first runs in the next one, and an update never nests.
#pragma once

#include <cstdint>

#include "engine/base/Assert.h"

namespace engine {

class FrameGate {
  public:
    // Opens a frame: whatever is armed from here on carries this frame's number and is skipped
    // by this frame's update.
    void open() {
        ++frame_;
        open_ = true;
    }
    // Starts the frame's update, opening the frame when nobody did; false (after an assert)
    // when called from inside the update.
    bool beginUpdate(const char* reentered) {
        engineAssert(!updating_, reentered);
        if (updating_) {
            return false;
        }
        if (!open_) {
            open();
        }
        open_ = false;
        updating_ = true;
        return true;
    }
    void endUpdate() { updating_ = false; }
    void reset() {
        frame_ = 0;
        open_ = false;
    }

    // The number to arm new work with, and whether work armed with `armed` waits for a frame.
    uint64_t frame() const { return frame_; }
    bool isArmedThisFrame(uint64_t armed) const { return armed == frame_; }
    bool isUpdating() const { return updating_; }

  private:
    uint64_t frame_ = 0;
    bool open_ = false;
    bool updating_ = false;
};

}  // namespace engine
