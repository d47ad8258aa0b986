// Names the configuration tables under "config/": one cached document and one purge per file.
#pragma once

#include <rapidjson/document.h>

#include "Common/Singleton.h"

// Each accessor answers the cached document of its file, or null when the file is missing or
// does not parse (its reader then builds an empty table).
class ConfigDataCenter : public vexo::Singleton<ConfigDataCenter, vexo::SingletonBase> {
  public:
    // Opens no table: a file is first asked for when its accessor is called.
    ConfigDataCenter() = default;
    // Virtual through the base, so deleting the object by a base pointer still runs the purge of
    // the reader's cache.
    ~ConfigDataCenter() override;

    // The file of each table, named after its accessor; its readers name it in their warnings.
    static constexpr const char* SOUND_FILE = "config/Sound.json";
    // The file's stem is shorter than the accessor's name: animation() reads Ani.json. As static
    // constexpr members these constants are implicitly inline and need no definition in a source
    // file.
    static constexpr const char* ANIMATION_FILE = "config/Ani.json";
    static constexpr const char* MESSAGE_FILE = "config/Message.json";
    static constexpr const char* ITEM_FILE = "config/Item.json";
    static constexpr const char* ROLE_FILE = "config/Role.json";
    static constexpr const char* PATH_FILE = "config/Path.json";
    static constexpr const char* FITTING_ROOM_FILE = "config/FittingRoom.json";
    static constexpr const char* SHOWCASE_FILE = "config/Showcase.json";
    static constexpr const char* SKINS_FILE = "config/Skins.json";
    static constexpr const char* AVATAR_FILE = "config/Avatar.json";
    // Not a prefix match for CLOTH_FILE: the reader is given the full path, so the two tables are
    // opened and purged independently.
    static constexpr const char* CLOTH_CLASS_FILE = "config/ClothClass.json";
    static constexpr const char* CLOTH_FILE = "config/Cloth.json";
    static constexpr const char* LINES_FILE = "config/Lines.json";
    static constexpr const char* CHIPS_FILE = "config/Chips.json";
    static constexpr const char* MATERIAL_FILE = "config/Material.json";
    static constexpr const char* FASTENER_FILE = "config/Fastener.json";
    static constexpr const char* DECORATION_FILE = "config/Decoration.json";
    static constexpr const char* CANVAS_FILE = "config/Canvas.json";
    // The file has a capital B while the accessor is giftbox(). The spelling must match the file
    // exactly on a case-sensitive file system.
    static constexpr const char* GIFTBOX_FILE = "config/GiftBox.json";
    static constexpr const char* DAILY_TASK_FILE = "config/DailyTask.json";
    static constexpr const char* LOCALIZE_FILE = "config/Localize.json";
    static constexpr const char* LOGIN_REWARD_FILE = "config/LoginReward.json";
    static constexpr const char* GATHER_FILE = "config/Gather.json";

    // const promises only that this object is unchanged; the call still goes to the shared reader,
    // which may have to load the file. The document is borrowed and read-only, so callers neither
    // delete nor edit it.
    const rapidjson::Document* sound() const;
    const rapidjson::Document* animation() const;
    const rapidjson::Document* message() const;
    const rapidjson::Document* item() const;
    const rapidjson::Document* role() const;
    // Answers a table like its neighbours, not a file path.
    const rapidjson::Document* path() const;
    const rapidjson::Document* fittingRoom() const;
    const rapidjson::Document* showcase() const;
    const rapidjson::Document* skins() const;
    const rapidjson::Document* avatar() const;
    const rapidjson::Document* clothClass() const;
    const rapidjson::Document* cloth() const;
    const rapidjson::Document* lines() const;
    const rapidjson::Document* chips() const;
    const rapidjson::Document* material() const;
    const rapidjson::Document* fastener() const;
    const rapidjson::Document* decoration() const;
    const rapidjson::Document* canvas() const;
    const rapidjson::Document* giftbox() const;
    const rapidjson::Document* dailyTask() const;
    const rapidjson::Document* localize() const;
    const rapidjson::Document* loginReward() const;
    const rapidjson::Document* gather() const;

    // Not const, since it drops shared state although no member of this object changes. Every
    // holder of a pointer from the matching accessor is affected, not just the caller. The result
    // is the reader's answer for that one file.
    bool purgeSound();
    bool purgeAnimation();
    bool purgeMessage();
    bool purgeItem();
    bool purgeRole();
    bool purgePath();
    bool purgeFittingRoom();
    bool purgeShowcase();
    bool purgeSkins();
    bool purgeAvatar();
    bool purgeClothClass();
    bool purgeCloth();
    bool purgeLines();
    bool purgeChips();
    bool purgeMaterial();
    bool purgeFastener();
    bool purgeDecoration();
    bool purgeCanvas();
    bool purgeGiftbox();
    bool purgeDailyTask();
    bool purgeLocalize();
    bool purgeLoginReward();
    // Keep accessors and purge methods in pairs: a table without a purge method could be dropped
    // through this class only by its destructor, together with all the others.
    bool purgeGather();
};
