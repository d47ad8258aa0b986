// One customer kind of "config/Role.json": skeleton files, size, anchor points, voices, head
// icon and the body measures of the dressing figure.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The hall treats every non-zero role type as a courier.
enum ROLE_TYPE {
    // Also the value of a role whose row has no "RoleType".
    ROLE_TYPE_TAILOR = 0,   // orders a garment
    // Code that tests for exactly 1 would treat a role of type 2 differently from the hall.
    ROLE_TYPE_EXPRESS = 1,  // brings a parcel to wrap and deliver
};

// Describes one kind of customer, not a single visitor, so it holds no state of a running order.
// The values are copied from the table row at construction and afterwards change only through the
// setters. Files, layouts and sounds are kept as names and ids; loading and playing them is left
// to the code that reads the role.
class RoleModel : public BaseModel {
  public:
    // Keeps no reference to the row, so the role does not depend on the JSON document afterwards.
    explicit RoleModel(const rapidjson::Value& object);
    ~RoleModel() override = default;

    // A plain integer rather than ROLE_TYPE, because the table may hold values the enum does not
    // list.
    virtual int getRoleType() const { return roleType_; }
    virtual void setRoleType(int value) { roleType_ = value; }
    // The JSON and atlas files describe one skeleton together, so they have to be changed as a
    // pair.
    virtual std::string getJsonFile() const { return jsonFile_; }
    virtual void setJsonFile(const std::string& value) { jsonFile_ = value; }
    virtual std::string getAtlasFile() const { return atlasFile_; }
    virtual void setAtlasFile(const std::string& value) { atlasFile_ = value; }
    virtual std::string getSkinName() const { return skinName_; }
    virtual void setSkinName(const std::string& value) { skinName_ = value; }
    // 0 when the column is absent, which cannot be told from a 0 written in the table.
    virtual int getDefaultActionID() const { return defaultActionID_; }
    virtual void setDefaultActionID(int value) { defaultActionID_ = value; }
    // The customer's size; the order bubble is placed by its width.
    virtual engine::Size getSize() const { return size_; }
    virtual void setSize(const engine::Size& value) { size_ = value; }
    // Like the other anchor points, (0, 0) when its column is absent; the value alone does not
    // show whether it was set.
    virtual engine::Vec2 getClothPos() const { return clothPos_; }
    virtual void setClothPos(const engine::Vec2& value) { clothPos_ = value; }
    virtual engine::Vec2 getRateStarPos() const { return rateStarPos_; }
    virtual void setRateStarPos(const engine::Vec2& value) { rateStarPos_ = value; }
    virtual engine::Vec2 getSelectUIPos() const { return selectUIPos_; }
    virtual void setSelectUIPos(const engine::Vec2& value) { selectUIPos_ = value; }
    // Two separate points with a column each; the second does not fall back to the first.
    virtual engine::Vec2 getCheckOutPos1() const { return checkOutPos1_; }
    virtual void setCheckOutPos1(const engine::Vec2& value) { checkOutPos1_ = value; }
    virtual engine::Vec2 getCheckOutPos2() const { return checkOutPos2_; }
    virtual void setCheckOutPos2(const engine::Vec2& value) { checkOutPos2_ = value; }
    // Sound ids of the sound table.
    virtual int getSoundIDHappy() const { return soundIDHappy_; }
    virtual void setSoundIDHappy(int value) { soundIDHappy_ = value; }
    // Not the same voice as getDespairSoundID: each has its own column and field, and setting one
    // leaves the other unchanged.
    virtual int getSoundIDDispair() const { return soundIDDispair_; }
    virtual void setSoundIDDispair(int value) { soundIDDispair_ = value; }
    // The click and completion voices are stored one id per field; choosing among them is up to
    // the caller.
    virtual int getClick1SoundID() const { return click1SoundID_; }
    virtual void setClick1SoundID(int value) { click1SoundID_ = value; }
    virtual int getClick2SoundID() const { return click2SoundID_; }
    virtual void setClick2SoundID(int value) { click2SoundID_ = value; }
    virtual int getComplete1SoundID() const { return complete1SoundID_; }
    virtual void setComplete1SoundID(int value) { complete1SoundID_ = value; }
    virtual int getComplete2SoundID() const { return complete2SoundID_; }
    virtual void setComplete2SoundID(int value) { complete2SoundID_ = value; }
    virtual int getComplete3SoundID() const { return complete3SoundID_; }
    virtual void setComplete3SoundID(int value) { complete3SoundID_ = value; }
    virtual int getHelpSoundID() const { return helpSoundID_; }
    virtual void setHelpSoundID(int value) { helpSoundID_ = value; }
    // Played when the customer leaves content.
    virtual int getLeaveSoundID() const { return leaveSoundID_; }
    virtual void setLeaveSoundID(int value) { leaveSoundID_ = value; }
    // Played when the customer leaves refused.
    virtual int getDespairSoundID() const { return despairSoundID_; }
    virtual void setDespairSoundID(int value) { despairSoundID_ = value; }
    virtual std::string getHeadIcon() const { return headIcon_; }
    virtual void setHeadIcon(const std::string& value) { headIcon_ = value; }
    // Returns a copy, so changing the returned list does not change the role. Empty when the
    // column is absent, "null" or "{}".
    virtual std::vector<std::string> getLineData() const { return lineData_; }
    virtual void setLineData(const std::vector<std::string>& value) { lineData_ = value; }
    // Layout of the dressing figure built by the fitting room and the photo studio.
    virtual std::string getModelConfig() const { return modelConfig_; }
    virtual void setModelConfig(const std::string& value) { modelConfig_ = value; }
    // The body, shoes and two cloth texts are independent, and any of them may be empty, for
    // example where the table says "null".
    virtual std::string getModelBody() const { return modelBody_; }
    virtual void setModelBody(const std::string& value) { modelBody_ = value; }
    virtual std::string getModelShoes() const { return modelShoes_; }
    virtual void setModelShoes(const std::string& value) { modelShoes_ = value; }
    virtual std::string getModelCloth1() const { return modelCloth1_; }
    virtual void setModelCloth1(const std::string& value) { modelCloth1_ = value; }
    virtual std::string getModelCloth2() const { return modelCloth2_; }
    virtual void setModelCloth2(const std::string& value) { modelCloth2_ = value; }
    // Body measures in centimetres: shoulder, waist, hips, top length, bottom length.
    virtual std::vector<int> getModelSize() const { return modelSize_; }
    // The measures are told apart by position only: in "[38,66,90,60,95]" the waist is 66, at
    // index 1. The length is not checked, and an absent or "null" column leaves the list empty, so
    // its size matters before indexing.
    virtual void setModelSize(const std::vector<int>& value) { modelSize_ = value; }

  private:
    // The initial value matches what the constructor reads for an absent column.
    int roleType_ = ROLE_TYPE_TAILOR;
    std::string jsonFile_;
    std::string atlasFile_;
    std::string skinName_;
    int defaultActionID_ = 0;
    engine::Size size_;
    engine::Vec2 clothPos_;
    engine::Vec2 rateStarPos_;
    engine::Vec2 selectUIPos_;
    engine::Vec2 checkOutPos1_;
    engine::Vec2 checkOutPos2_;
    int soundIDHappy_ = 0;
    // Filled from "DispairSoundID"; the similar despairSoundID_ below is filled from
    // "DespairSoundID".
    int soundIDDispair_ = 0;
    int click1SoundID_ = 0;
    int click2SoundID_ = 0;
    int complete1SoundID_ = 0;
    int complete2SoundID_ = 0;
    int complete3SoundID_ = 0;
    int helpSoundID_ = 0;
    int leaveSoundID_ = 0;
    int despairSoundID_ = 0;
    std::string headIcon_;
    std::vector<std::string> lineData_;
    std::string modelConfig_;
    std::string modelBody_;
    std::string modelShoes_;
    std::string modelCloth1_;
    std::string modelCloth2_;
    // Whole centimetres, since the table's pieces are read as integers.
    std::vector<int> modelSize_;
};
