// One skeleton's current pose over shared data: bone transforms, slot attachments, the skin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton {
  public:
    struct Bone {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        // Bone space to skeleton space, valid after updateWorldTransform.
        AffineTransform world;
    };
    struct Slot {
        // Null when the slot shows nothing.
        const RegionAttachment* attachment = nullptr;
        Color4B color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    const std::vector<Slot>& getSlots() const { return slots_; }

    // False (the skin unchanged) when the data has no skin of that name. An empty name goes
    // back to the default skin alone.
    bool setSkin(const std::string& name);
    // The active skin's name; empty when only the default skin is in use.
    const std::string& getSkinName() const { return skinName_; }

    void setToSetupPose();
    // Shows `attachment` (looked up in the active skin, then the default skin) in `slot`; an
    // empty name, or one neither skin has, shows nothing.
    void setAttachment(int slot, const std::string& attachment);
    void updateWorldTransform();

  private:
    const RegionAttachment* findAttachment(int slot, const std::string& attachment) const;
    void refreshSetupAttachments();

    std::shared_ptr<const SkeletonData> data_;
    const SkinData* skin_ = nullptr;
    std::string skinName_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    // The setup attachment of each slot under the active skin.
    std::vector<const RegionAttachment*> setupAttachments_;
};

}  // namespace engine
