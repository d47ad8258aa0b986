// A product of the showcase cabinet, from "config/Showcase.json". The lock type comes from
// "GetType" (1 won in the match, 2 bought) and the price from "ClearCost".
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class ShowcaseModel : public BaseModel {
  public:
    explicit ShowcaseModel(const rapidjson::Value& object);
    ~ShowcaseModel() override = default;

    virtual std::string getNewKey() const { return newKey_; }
    virtual void setNewKey(const std::string& value) { newKey_ = value; }
    // 1 and 2 cabinet products, 3 title board, 4 backdrop design.
    virtual int getRewardType() const { return rewardType_; }
    virtual void setRewardType(int value) { rewardType_ = value; }
    virtual int getIcon1() const { return icon1_; }
    virtual void setIcon1(int value) { icon1_ = value; }
    virtual int getIcon2() const { return icon2_; }
    virtual void setIcon2(int value) { icon2_ = value; }
    // No key fills it; it stays 0.
    virtual int getUnlockType() const { return unlockType_; }
    virtual void setUnlockType(int value) { unlockType_ = value; }
    virtual std::string getUiIcon1() const { return uiIcon1_; }
    virtual void setUiIcon1(const std::string& value) { uiIcon1_ = value; }
    virtual std::string getUiIcon2() const { return uiIcon2_; }
    virtual void setUiIcon2(const std::string& value) { uiIcon2_ = value; }
    virtual std::string getAniFileName() const { return aniFileName_; }
    virtual void setAniFileName(const std::string& value) { aniFileName_ = value; }
    // The animated layout shown in a cabinet slot, with the timelines "idle" and "touch".
    virtual std::string getCsbFileName() const { return csbFileName_; }
    virtual void setCsbFileName(const std::string& value) { csbFileName_ = value; }

  private:
    std::string newKey_;
    int rewardType_ = 0;
    int icon1_ = 0;
    int icon2_ = 0;
    int unlockType_ = 0;
    std::string uiIcon1_;
    std::string uiIcon2_;
    std::string aniFileName_;
    std::string csbFileName_;
};
