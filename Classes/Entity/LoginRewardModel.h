// The reward of one day of the seven-day login reward, from "config/LoginReward.json"; the id
// is the day number.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class LoginRewardModel : public BaseModel {
  public:
    explicit LoginRewardModel(const rapidjson::Value& object);
    ~LoginRewardModel() override = default;

    // 0 coins, 1 the avatar item getBonusID, 2 the skin getBonusID.
    virtual int getBonusType() const { return bonusType_; }
    virtual void setBonusType(int value) { bonusType_ = value; }
    virtual int getBonusID() const { return bonusID_; }
    virtual void setBonusID(int value) { bonusID_ = value; }
    // The coins, also paid instead of an item that is already owned.
    virtual int getBonusNumber() const { return bonusNumber_; }
    virtual void setBonusNumber(int value) { bonusNumber_ = value; }
    // No key fills it.
    virtual std::string getDesc() const { return desc_; }
    virtual void setDesc(const std::string& value) { desc_ = value; }

  private:
    int bonusType_ = 0;
    int bonusID_ = 0;
    int bonusNumber_ = 0;
    std::string desc_;
};
