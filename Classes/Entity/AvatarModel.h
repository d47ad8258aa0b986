// A garment or item of the player's avatar, from "config/Avatar.json". The class is the avatar
// layer: 0 suit, 1 coat, 2 pants, 3 hat, 4 hand item.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class AvatarModel : public BaseModel {
  public:
    explicit AvatarModel(const rapidjson::Value& object);
    ~AvatarModel() override = default;

    // The icon of the dress-up lists and the reward screens.
    virtual std::string getUiIcon() const { return uiIcon_; }
    virtual void setUiIcon(const std::string& value) { uiIcon_ = value; }
    // The picture the avatar wears.
    virtual std::string getAniIcon() const { return aniIcon_; }
    virtual void setAniIcon(const std::string& value) { aniIcon_ = value; }

  private:
    std::string uiIcon_;
    std::string aniIcon_;
};
