// Item unlocks: permanent in the store, by video in memory.
#include "Common/Permission.h"

#include "engine/platform/KeyValueStore.h"

// Keeps two independent kinds of unlock: flags written to the key-value store, and keys held in a
// set until they are reset or the game ends. Neither query looks at the other kind, so a caller
// that accepts both must ask both.
bool Permission::getItemPermission(const std::string& key) const {
    return engine::KeyValueStore::getInstance()->getBoolForKey(key, false);
}

void Permission::unlockItemPermission(const std::string& key) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(key, true);
    store->flush();
}

bool Permission::isVideoUnlock(const std::string& key) const {
    return videoUnlocks_.count(key) > 0;
}

void Permission::setVideoUnlock(const std::string& key) {
    videoUnlocks_.insert(key);
}

void Permission::resetVideoLocks() {
    videoUnlocks_.clear();
}
