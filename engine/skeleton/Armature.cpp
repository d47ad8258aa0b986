// The armature node's pose and life cycle.
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/skeleton/LocalTransform.h"

namespace engine {

// Turns a named armature into a drawable node. init looks up the data, creates the animation and
// sizes the per-bone arrays; from then on update advances the animation and recomputes boneWorld_
// and boneDisplay_, which draw and the bone getters read as they are. A newly played movement
// therefore shows after the next update, not at the call to play. update and updatePose use data_
// and animation_ unchecked, so they need an init that returned true.
Armature* Armature::create(const std::string& name) {
    return initAndAutorelease(new Armature(),
                              [&](Armature& created) { return created.init(name); });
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
    // Sorted once, because keyframes carry no z. The stable sort keeps bone order on ties: z
    // values 1, 0, 1 give the order 1, 0, 2, so bone 1 is drawn first.
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](int a, int b) {
        return data_->bones[static_cast<size_t>(a)].z < data_->bones[static_cast<size_t>(b)].z;
    });
    // Fills the pose arrays now, so that a draw or a bone query before the first update sees the
    // setup pose instead of default values.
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
    // Bones go in index order because a child reads its parent's boneWorld_ from this same pass; a
    // parent stored after its child would supply the previous pose.
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const ArmatureAnimation::BonePose pose = animation_->poseOf(static_cast<int>(i));
        const AffineTransform local =
            localTransform(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY);
        const int parent = data_->bones[i].parent;
        boneWorld_[i] = parent < 0 ? local : local.then(boneWorld_[static_cast<size_t>(parent)]);
        boneDisplay_[i] = pose.display;
    }
}

const Texture2D* Armature::imageFor(const std::string& display) {
    auto found = images_.find(display);
    if (found == images_.end()) {
        // The cache finds the file through the search paths and logs one that is missing.
        Texture2D* texture = TextureCache::getInstance()->addImage(display);
        // A null texture is stored too, so a missing image costs one lookup and is not tried again
        // while this armature lives.
        found = images_.emplace(display, RefPtr<Texture2D>(texture)).first;
    }
    return found->second.get();
}

void Armature::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B tint = getDisplayedColor();
    const Color4B color(tint, getDisplayedOpacity());
    for (const int bone : drawOrder_) {
        const int display = boneDisplay_[static_cast<size_t>(bone)];
        const auto& displays = data_->bones[static_cast<size_t>(bone)].displays;
        // The index is checked here because poseOf does not limit it to the list: display 2 of a
        // bone with two displays draws nothing, and neither does -1 or an empty name.
        if (display < 0 || static_cast<size_t>(display) >= displays.size() ||
            displays[static_cast<size_t>(display)].empty()) {
            continue;
        }
        const std::string& name = displays[static_cast<size_t>(display)];
        TexturedQuad quad;
        // Looked up every frame: the game drops sheets while armatures may still be alive.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name)) {
            const Rect& rect = frame->getRect();
            quad.texture = frame->getTexture();
            quad.textureRect = rect;
            quad.textureRotated = frame->isRotated();
            // Centres the frame on the bone, shifted by its offset: a 40 by 20 frame with offset
            // (3, 0) gets a quad that starts at (-17, -10).
            quad.quad = Rect(frame->getOffset().x - rect.size.width / 2.0f,
                             frame->getOffset().y - rect.size.height / 2.0f, rect.size.width,
                             rect.size.height);
        } else if (const Texture2D* texture = imageFor(name)) {
            const Size size = texture->getContentSize();
            quad.texture = texture;
            quad.textureRect = Rect(0.0f, 0.0f, size.width, size.height);
            quad.quad = Rect(-size.width / 2.0f, -size.height / 2.0f, size.width, size.height);
        } else {
            continue;
        }
        quad.transform = boneWorld_[static_cast<size_t>(bone)].then(nodeToWorld);
        quad.color = color;
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
