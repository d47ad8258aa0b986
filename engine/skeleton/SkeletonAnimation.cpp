// Loading (with a cache of shared data by resolved file and scale) and the node's life cycle.
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Data lives as long as a skeleton uses it; the next create after that reads the files again.
std::shared_ptr<const SkeletonData> loadData(const std::string& jsonFile,
                                             const std::string& atlasFile, float scale) {
    static std::map<std::tuple<std::string, std::string, float>, std::weak_ptr<const SkeletonData>>
        cache;
    FileUtils* files = FileUtils::getInstance();
    const std::string jsonPath = files->fullPathForFilename(jsonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    const auto key = std::make_tuple(jsonPath, atlasPath, scale);
    if (!jsonPath.empty() && !atlasPath.empty()) {
        if (auto found = cache.find(key); found != cache.end()) {
            if (auto data = found->second.lock()) {
                return data;
            }
        }
    }
    const std::string json = files->getStringFromFile(jsonFile);
    if (json.empty()) {
        return nullptr;
    }
    const std::string atlasText = files->getStringFromFile(atlasFile);
    if (atlasText.empty()) {
        return nullptr;
    }
    auto atlas = TextureAtlas::parse(atlasText, atlasFile);
    auto data = SkeletonData::parse(json, std::move(atlas), scale, jsonFile);
    if (data) {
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

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skeleton_(data_), state_(data_) {}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    TrackEntry* entry = state_.setAnimation(track, name, loop);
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
    state_.update(dt);
    state_.apply(skeleton_);
    poseDirty_ = false;
}

void SkeletonAnimation::poseIfNeeded() {
    if (poseDirty_) {
        state_.apply(skeleton_);
        poseDirty_ = false;
    }
}

void SkeletonAnimation::draw(Renderer&, const AffineTransform&) {
    poseIfNeeded();
}

}  // namespace engine
