// Names the configuration tables under "config/": one cached document and one purge per file.
#pragma once

#include <rapidjson/document.h>

#include "Common/Singleton.h"

// Each accessor answers the cached document of its file, or null when the file is missing or
// does not parse (its reader then builds an empty table).
class ConfigDataCenter : public vexo::Singleton<ConfigDataCenter, vexo::SingletonBase> {
  public:
    ConfigDataCenter() = default;
    ~ConfigDataCenter() override;

    const rapidjson::Document* sound() const;
    const rapidjson::Document* animation() const;
    const rapidjson::Document* message() const;
    const rapidjson::Document* item() const;
    const rapidjson::Document* role() const;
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
    bool purgeGather();
};
