// The save ids' key strings and the typed, write-through getters and setters.
#include "Common/SaveManage.h"

#include "engine/base/Assert.h"
#include "engine/platform/KeyValueStore.h"

// Ties save ids to key strings and reads and writes typed values under them. The table is indexed
// by id, so its entries must stay in SAVE_ID order, and changing a string would cut the game off
// from values already stored under it. The getters and setters obtain their key through keyOf;
// when it gives null, a getter returns its default and a setter does nothing.
const char* const SaveMapping::em_save_mapping[SAVE_ID_COUNT] = {
    "SAVE_ID_RESERVED",
    "IS_SOUND_ON",
    "SAVE_ID_BOOL_IS_FIRST_INSTALL",
    "SAVE_ID_INT_COIN",
    "SAVE_ID_INT_AVATAR_SUITID",
    "SAVE_ID_INT_AVATAR_COATID",
    "SAVE_ID_INT_AVATAR_PANTSID",
    "SAVE_ID_INT_AVATAR_CATID",
    "SAVE_ID_INT_AVATAR_ITEMID",
    "SAVE_ID_INT_SKIN_WALLPAGE",
    "SAVE_ID_INT_SKIN_FLOOR",
    "SAVE_ID_STRING_CHECKIN_TIME",
    "SAVE_ID_STRING_CHECKOUT_TIME",
    "SAVE_ID_STRING_ROLE1_DATA",
    "SAVE_ID_STRING_ROLE2_DATA",
    "SAVE_ID_STRING_ROLE3_DATA",
    "SAVE_ID_STRING_ROLE4_DATA",
    "SAVE_ID_INT_GAME_DAYS",
    "SAVE_ID_BOOL_IS_RATE_OK",
    "SAVE_ID_DAILY_TASK",
    "SAVE_ID_RATE_COUNT",
};

const char* SaveMapping::getSaveKey(int id) {
    const bool valid = id >= 0 && id < SAVE_ID_COUNT;
    engine::engineAssert(valid, "SaveMapping::getSaveKey: save id out of range");
    // The range is tested again here so that a bad id cannot index the table even where the
    // assertion lets execution continue.
    return valid ? em_save_mapping[id] : "";
}

namespace {

engine::KeyValueStore& store() {
    return *engine::KeyValueStore::getInstance();
}

// The key of id, or null for an id out of range: that id has asserted in getSaveKey and never
// touches the store.
const char* keyOf(SAVE_ID id) {
    const char* key = SaveMapping::getSaveKey(id);
    // No table entry is empty, so an empty string can only mean an id out of range.
    return *key != '\0' ? key : nullptr;
}

}  // namespace

int SaveManage::getIntSave(SAVE_ID id, int defaultValue) {
    const char* key = keyOf(id);
    if (key == nullptr) {
        return defaultValue;
    }
    // Reading can write here. With a default of 100, a stored 250 is returned as it is, while a
    // stored 0 or -5 is overwritten and 100 comes back. Zero therefore cannot be told apart from a
    // value never saved.
    if (store().getIntegerForKey(key, 0) <= 0) {
        setIntSave(id, defaultValue);
    }
    // The value is read again because the branch above may just have replaced it.
    return store().getIntegerForKey(key, 0);
}

void SaveManage::setIntSave(SAVE_ID id, int value) {
    if (const char* key = keyOf(id)) {
        store().setIntegerForKey(key, value);
        store().flush();
    }
}

// Unlike getIntSave, this leaves the store untouched: the default is returned but not saved.
bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue) {
    const char* key = keyOf(id);
    return key != nullptr ? store().getBoolForKey(key, defaultValue) : defaultValue;
}

void SaveManage::setBoolSave(SAVE_ID id, bool value) {
    if (const char* key = keyOf(id)) {
        store().setBoolForKey(key, value);
        store().flush();
    }
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue) {
    const char* key = keyOf(id);
    return key != nullptr ? store().getFloatForKey(key, defaultValue) : defaultValue;
}

void SaveManage::setFloatSave(SAVE_ID id, float value) {
    if (const char* key = keyOf(id)) {
        store().setFloatForKey(key, value);
        store().flush();
    }
}
