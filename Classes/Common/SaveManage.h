// The save store: the values the game keeps across runs, each under a fixed save id whose key
// string names it in the engine's key-value store.
#pragma once

#include "Common/Singleton.h"

// Each id's key string is its own name. Id 0 is reserved; 18 to 20 have keys but no users.
enum SAVE_ID : int {
    SAVE_ID_RESERVED = 0,
    IS_SOUND_ON = 1,
    SAVE_ID_BOOL_IS_FIRST_INSTALL = 2,
    SAVE_ID_INT_COIN = 3,
    SAVE_ID_INT_AVATAR_SUITID = 4,
    SAVE_ID_INT_AVATAR_COATID = 5,
    SAVE_ID_INT_AVATAR_PANTSID = 6,
    SAVE_ID_INT_AVATAR_CATID = 7,
    SAVE_ID_INT_AVATAR_ITEMID = 8,
    SAVE_ID_INT_SKIN_WALLPAGE = 9,
    SAVE_ID_INT_SKIN_FLOOR = 10,
    SAVE_ID_STRING_CHECKIN_TIME = 11,
    SAVE_ID_STRING_CHECKOUT_TIME = 12,
    SAVE_ID_STRING_ROLE1_DATA = 13,
    SAVE_ID_STRING_ROLE2_DATA = 14,
    SAVE_ID_STRING_ROLE3_DATA = 15,
    SAVE_ID_STRING_ROLE4_DATA = 16,
    SAVE_ID_INT_GAME_DAYS = 17,
    SAVE_ID_BOOL_IS_RATE_OK = 18,
    SAVE_ID_DAILY_TASK = 19,
    SAVE_ID_RATE_COUNT = 20,
    SAVE_ID_COUNT = 21,
};

class SaveMapping {
  public:
    static const char* const em_save_mapping[SAVE_ID_COUNT];

    // The key string of id; an id outside 0 to 20 is a programmer error and gives "".
    static const char* getSaveKey(int id);
};

// Flags and integers by save id. Every setter flushes the store at once, so a value survives a
// crash or kill that follows the call. The texts (ids 11 to 16) and the skin ids (9, 10) are
// read and written by their users directly under getSaveKey.
class SaveManage : public vexo::Singleton<SaveManage, engine::Ref> {
  public:
    SaveManage() = default;

    // A stored value of 0 or less (or none) is replaced by defaultValue, stored and flushed.
    int getIntSave(SAVE_ID id, int defaultValue);
    void setIntSave(SAVE_ID id, int value);
    bool getBoolSave(SAVE_ID id, bool defaultValue);
    void setBoolSave(SAVE_ID id, bool value);
    float getFloatSave(SAVE_ID id, float defaultValue);
    void setFloatSave(SAVE_ID id, float value);

  protected:
    ~SaveManage() override = default;
};
