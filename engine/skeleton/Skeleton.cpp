// Pose bookkeeping; world transforms are parent-first because parents come first in the data.
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/LocalTransform.h"

namespace engine {

// Holds one instance's pose over data that many instances can share. Local bone values and slot
// contents are changed first, and updateWorldTransform then derives the world matrices from them.
// bones_ and slots_ run parallel to the data's lists, so one index serves both. The skin and
// attachment pointers come from data_, which the skeleton holds for its whole life.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->getBones().size()), slots_(data_->getSlots().size()) {
    // Must precede setToSetupPose, which copies setupAttachments_ by slot index.
    refreshSetupAttachments();
    setToSetupPose();
    updateWorldTransform();
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        skin_ = nullptr;
        skinName_.clear();
        refreshSetupAttachments();
        return true;
    }
    const SkinData* skin = data_->findSkin(name);
    if (skin == nullptr) {
        return false;
    }
    skin_ = skin;
    skinName_ = name;
    // Only the setup attachments change here; slots keep what they show until setToSetupPose or
    // setAttachment looks again.
    refreshSetupAttachments();
    return true;
}

void Skeleton::setToSetupPose() {
    const auto& boneData = data_->getBones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        bone.x = boneData[i].x;
        bone.y = boneData[i].y;
        bone.rotation = boneData[i].rotation;
        bone.scaleX = boneData[i].scaleX;
        bone.scaleY = boneData[i].scaleY;
    }
    const auto& slotData = data_->getSlots();
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slotData[i].color;
        slots_[i].attachment = setupAttachments_[i];
    }
}

const RegionAttachment* Skeleton::findAttachment(int slot, const std::string& attachment) const {
    const RegionAttachment* found = nullptr;
    if (!attachment.empty()) {
        if (skin_ != nullptr) {
            found = skin_->findAttachment(slot, attachment);
        }
        // The default skin fills the gaps: if the active skin has "head" for this slot but no
        // "hat", "head" comes from it and "hat" from the default.
        if (found == nullptr && data_->getDefaultSkin() != nullptr) {
            found = data_->getDefaultSkin()->findAttachment(slot, attachment);
        }
    }
    return found;
}

void Skeleton::refreshSetupAttachments() {
    const auto& slotData = data_->getSlots();
    setupAttachments_.resize(slotData.size());
    for (size_t i = 0; i < slotData.size(); ++i) {
        setupAttachments_[i] = findAttachment(static_cast<int>(i), slotData[i].attachment);
    }
}

void Skeleton::setAttachment(int slot, const std::string& attachment) {
    slots_[static_cast<size_t>(slot)].attachment = findAttachment(slot, attachment);
}

void Skeleton::updateWorldTransform() {
    const auto& boneData = data_->getBones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const AffineTransform local =
            localTransform(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = boneData[i].parent;
        // The parent's world matrix is already this pass's, since its index is lower. With a
        // parent at (10, 0) turned 90 degrees, a child at (5, 0) lands at (10, 5).
        bone.world = parent < 0 ? local : local.then(bones_[static_cast<size_t>(parent)].world);
    }
}

}  // namespace engine
