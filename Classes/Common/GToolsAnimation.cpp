// The toolbox's sprite-frame animations.
#include <cstdio>
#include <vector>

#include "Common/GTools.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Builds animations from numbered sprite frames and files them by name in the engine's animation
// cache. The frames must already be in the sprite-frame cache, since addAnimation only looks them
// up. Names have at least two digits: prefix "walk" and 3 give "walk03.png".
std::string frameName(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits + ".png";
}

}  // namespace

bool GTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> found;
    // Numbering must have no gap: with 01, 02 and 04 present, only the first two are used.
    for (int number = 1; number <= count; ++number) {
        engine::SpriteFrame* frame = frames->findSpriteFrame(frameName(prefix, number));
        if (frame == nullptr) {
            break;
        }
        found.push_back(frame);
    }
    // Returns before touching the animation cache, so nothing is stored under name.
    if (found.empty()) {
        return false;
    }
    engine::AnimationCache::getInstance()->addAnimation(
        engine::Animation::createWithSpriteFrames(found, 0.1f, 1), name);
    return true;
}

void GTools::removeAnimation(const std::string& name) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // An unknown name is left alone.
    if (cache->findAnimation(name) != nullptr) {
        cache->removeAnimation(name);
    }
}
