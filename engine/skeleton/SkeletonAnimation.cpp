// Loading (with a cache of shared data by resolved file and scale) and the node's life cycle.
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/LocalTransform.h"

namespace engine {
namespace {

// Data lives as long as a skeleton uses it; the next create after that reads the files again.
std::shared_ptr<const SkeletonData> loadData(const std::string& jsonFile,
                                             const std::string& atlasFile, float scale) {
    // Turns a skeleton file and its atlas into a node that plays and draws them. create takes
    // shared data from loadData, and the node builds its own skeleton_ and state_ over it. Each
    // update advances state_ and then writes the result into skeleton_, which draw turns into one
    // quad per visible slot. Changes of animation or skin between updates only set poseDirty_, and
    // draw applies the state first when it is set. The cache here holds weak pointers, so it never
    // keeps data alive by itself.
    static std::map<std::tuple<std::string, std::string, float>, std::weak_ptr<const SkeletonData>>
        cache;
    FileUtils* files = FileUtils::getInstance();
    // Each logs a missing or refused name once.
    const std::string jsonPath = files->resolveForReading(jsonFile);
    if (jsonPath.empty()) {
        return nullptr;
    }
    const std::string atlasPath = files->resolveForReading(atlasFile);
    if (atlasPath.empty()) {
        return nullptr;
    }
    // Resolved paths make two spellings of one file share an entry. Scale is part of the key
    // because it is passed into the parse, so data made for 0.5 cannot serve a request for 1.0.
    const auto key = std::make_tuple(jsonPath, atlasPath, scale);
    if (auto found = cache.find(key); found != cache.end()) {
        // lock gives a strong pointer or null in one step. An entry whose last user is gone falls
        // through to a fresh read.
        if (auto data = found->second.lock()) {
            return data;
        }
    }
    const std::string json = files->getStringFromFile(jsonPath);
    if (json.empty()) {
        return nullptr;
    }
    const std::string atlasText = files->getStringFromFile(atlasPath);
    if (atlasText.empty()) {
        return nullptr;
    }
    auto atlas = TextureAtlas::parse(atlasText, atlasFile);
    auto data = SkeletonData::parse(json, std::move(atlas), scale, jsonFile);
    if (data) {
        // Expired entries are cleared only when new data is stored, which keeps the map from
        // growing with every file ever used. A failed parse stores nothing, so the next create
        // tries again.
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        cache[key] = data;
    }
    return data;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile,
                                             const std::string& atlasFile, float scale) {
    auto data = loadData(jsonFile, atlasFile, scale);
    if (!data) {
        return nullptr;
    }
    return initAndAutorelease(new SkeletonAnimation(std::move(data)));
}

// skeleton_ and state_ are built from data_, since the parameter is empty after the move. data_
// must therefore stay declared before both of them.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skeleton_(data_), state_(data_) {}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    TrackEntry* entry = state_.setAnimation(track, name, loop);
    // The old flag is kept in the test so that a failed call does not cancel a pose still pending
    // from an earlier change.
    poseDirty_ = poseDirty_ || entry != nullptr;
    return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
    TrackEntry* entry = state_.addAnimation(track, name, loop, delay);
    poseDirty_ = poseDirty_ || entry != nullptr;
    return entry;
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = state_.getCurrent(track);
    return entry ? entry->getAnimationName() : std::string();
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_.setSkin(name)) {
        logWarning("skeleton", "\"%s\": unknown skin \"%s\"", data_->getSourceName().c_str(),
                   name.c_str());
        return false;
    }
    // The skeleton's setSkin leaves the slots as they are, so the state has to be applied again
    // before the next draw.
    poseDirty_ = true;
    return true;
}

void SkeletonAnimation::setCompleteListener(CompleteListener listener) {
    state_.setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry,
                                                 TrackEntry::CompleteListener listener) {
    if (entry != nullptr) {
        entry->setCompleteListener(std::move(listener));
    }
}

void SkeletonAnimation::setEventListener(const std::string& eventName, EventListener listener) {
    state_.setEventListener(eventName, std::move(listener));
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Again on every entry: a clean-up on the way out dropped the previous entry.
    scheduleUpdate(UpdatePhase::Animation);
}

void SkeletonAnimation::update(float dt) {
    // A listener may remove this node from its parent, which would free it mid-update.
    const RefPtr<SkeletonAnimation> keepAlive(this);
    // Time moves first, then the pose is taken; the other way round, the drawn pose would lag one
    // update behind. Applying also covers changes made since the last update, so the flag can be
    // cleared.
    state_.update(dt);
    state_.apply(skeleton_);
    poseDirty_ = false;
}

// Applies the state without advancing time, so a node drawn before its first update, or changed
// after it, shows the current animation and skin.
void SkeletonAnimation::poseIfNeeded() {
    if (poseDirty_) {
        state_.apply(skeleton_);
        poseDirty_ = false;
    }
}

// Loads a page's texture on first use and keeps the reference in pages_. Needs a non-null atlas,
// which draw checks before calling. Null means the index is out of range or the page did not load.
const Texture2D* SkeletonAnimation::pageTexture(int page) {
    const auto& pages = data_->getAtlas()->getPages();
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) {
        return nullptr;
    }
    // Sizes both lists on the first call; later calls find equal sizes and keep what was loaded.
    if (pages_.size() != pages.size()) {
        pages_.assign(pages.size(), nullptr);
        pagesTried_.assign(pages.size(), false);
    }
    const auto index = static_cast<size_t>(page);
    if (!pagesTried_[index]) {
        pagesTried_[index] = true;  // the cache logs a missing page once, not every frame
        // The cache finds the page through the search paths.
        pages_[index] = TextureCache::getInstance()->addImage(pages[index]);
    }
    return pages_[index].get();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Must come before the slots and bones are read below, as it may rewrite both.
    poseIfNeeded();
    if (data_->getAtlas() == nullptr) {
        return;
    }
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    const auto& bones = skeleton_.getBones();
    const auto& slotData = data_->getSlots();
    const auto& slots = skeleton_.getSlots();
    // Quads are sent in slot order, so where they overlap and blend, a later slot is meant to lie
    // over an earlier one.
    for (size_t i = 0; i < slots.size(); ++i) {
        const RegionAttachment* attachment = slots[i].attachment;
        if (attachment == nullptr || attachment->region == nullptr) {
            continue;
        }
        const Texture2D* texture = pageTexture(attachment->region->page);
        // A missing page hides only the slots that use it; the rest of the skeleton is still
        // drawn.
        if (texture == nullptr) {
            continue;
        }
        const AtlasRegion& region = *attachment->region;
        const AffineTransform local =
            localTransform(attachment->x, attachment->y, attachment->rotation, attachment->scaleX,
                           attachment->scaleY);
        const Color4B& color = slots[i].color;
        TexturedQuad quad;
        quad.texture = texture;
        quad.textureRect =
            Rect(static_cast<float>(region.x), static_cast<float>(region.y),
                 static_cast<float>(region.width), static_cast<float>(region.height));
        // Centred on the attachment's origin, so its rotation and scale act about the middle: a
        // width of 40 spans -20 to 20. The size comes from the attachment, not from the region's
        // pixels, so the image is stretched to fit.
        quad.quad = Rect(-attachment->width / 2.0f, -attachment->height / 2.0f, attachment->width,
                         attachment->height);
        // Read left to right: attachment to bone, bone to skeleton, then node to world. Swapping
        // the steps would turn and scale the image about the wrong origin.
        quad.transform =
            local.then(bones[static_cast<size_t>(slotData[i].bone)].world).then(nodeToWorld);
        // The products are computed as int, so they do not overflow a byte, and 255 leaves a
        // channel unchanged. For example, 200 with a tint of 128 gives 25600 / 255 = 100, rounded
        // down. Opacity scales alpha alone.
        quad.color = Color4B(static_cast<uint8_t>(color.r * tint.r / 255),
                             static_cast<uint8_t>(color.g * tint.g / 255),
                             static_cast<uint8_t>(color.b * tint.b / 255),
                             static_cast<uint8_t>(color.a * opacity / 255));
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
