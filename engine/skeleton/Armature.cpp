// The armature node's pose and life cycle.
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureDataManager.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (!armature->init(name)) {
        armature->release();
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::Armature() = default;

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    data_ = ArmatureDataManager::getInstance()->findArmatureData(name);
    if (!data_) {
        logWarning("armature", "unknown armature \"%s\" (is its file added?)", name.c_str());
        return false;
    }
    animation_ = std::make_unique<ArmatureAnimation>(data_, this);
    const size_t count = data_->bones.size();
    boneWorld_.resize(count);
    boneDisplay_.resize(count);
    drawOrder_.resize(count);
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](int a, int b) {
        return data_->bones[static_cast<size_t>(a)].z < data_->bones[static_cast<size_t>(b)].z;
    });
    updatePose();
    return true;
}

const std::string& Armature::getArmatureName() const {
    return data_->name;
}

AffineTransform Armature::getBoneTransform(int bone) const {
    if (bone < 0 || static_cast<size_t>(bone) >= boneWorld_.size()) {
        return AffineTransform::IDENTITY;
    }
    return boneWorld_[static_cast<size_t>(bone)];
}

int Armature::getBoneDisplay(int bone) const {
    if (bone < 0 || static_cast<size_t>(bone) >= boneDisplay_.size()) {
        return -1;
    }
    return boneDisplay_[static_cast<size_t>(bone)];
}

void Armature::onEnter() {
    Node::onEnter();
    // Again on every entry: a clean-up on the way out dropped the previous entry.
    scheduleUpdate(UpdatePhase::Animation);
}

void Armature::update(float dt) {
    // A callback may remove this node from its parent, which would free it mid-update.
    const RefPtr<Armature> keepAlive(this);
    animation_->update(dt);
    updatePose();
}

void Armature::updatePose() {
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const ArmatureAnimation::BonePose pose = animation_->poseOf(static_cast<int>(i));
        const float radians = pose.rotation * std::numbers::pi_v<float> / 180.0f;
        const AffineTransform local = AffineTransform::scaling(pose.scaleX, pose.scaleY)
                                          .then(AffineTransform::rotation(radians))
                                          .then(AffineTransform::translation(pose.x, pose.y));
        const int parent = data_->bones[i].parent;
        boneWorld_[i] = parent < 0 ? local : local.then(boneWorld_[static_cast<size_t>(parent)]);
        boneDisplay_[i] = pose.display;
    }
}

void Armature::draw(Renderer&, const AffineTransform&) {
    updatePose();
}

}  // namespace engine
