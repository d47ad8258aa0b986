// The delayed clean-up of unused textures.
#include "Common/ResourceManager.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

// Creates its single instance on first use and, on request, schedules a one-time removal of unused
// textures, with that instance as the timer's target.
ResourceManager* ResourceManager::getInstance() {
    static ResourceManager* instance = new ResourceManager();
    return instance;
}

void ResourceManager::delayClearMemory() {
    engine::Director::getInstance()->getScheduler()->schedule(
        [](float) { engine::TextureCache::getInstance()->removeUnusedTextures(); }, this, 0.02f, 0,
        0.0f, false, "SCHEDULE_CLEAR");
}
