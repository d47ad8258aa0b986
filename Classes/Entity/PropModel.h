// A prop of a scene for the draggable item widget, from "config/Item.json".
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

// Holds the settings of one prop as plain values. The constructor reads them from a table row
// through the setters, and afterwards the getters hand them out unchanged. Id, key, name and lock
// type are kept by the base record, the rest here. Nothing is checked against another table or
// against a range, so an id here may name no existing record.
class PropModel : public BaseModel {
  public:
    // The row is needed only during construction, since the prop keeps copies of its values.
    explicit PropModel(const rapidjson::Value& object);
    ~PropModel() override = default;

    virtual int getSceneID() const { return sceneID_; }
    virtual void setSceneID(int value) { sceneID_ = value; }
    // Empty when the column is absent or holds the text "null"; the block name follows the same
    // rule.
    virtual std::string getImageFile() const { return imageFile_; }
    virtual void setImageFile(const std::string& value) { imageFile_ = value; }
    virtual std::string getBlockName() const { return blockName_; }
    virtual void setBlockName(const std::string& value) { blockName_ = value; }
    virtual int getAniType() const { return aniType_; }
    virtual void setAniType(int value) { aniType_ = value; }
    virtual int getCollisionType() const { return collisionType_; }
    virtual void setCollisionType(int value) { collisionType_ = value; }
    virtual int getTriggerAnimation() const { return triggerAnimation_; }
    virtual void setTriggerAnimation(int value) { triggerAnimation_ = value; }
    // A factor, not a percentage: 1.0 is full size. It is 0 when the column is absent.
    virtual float getStandScale() const { return standScale_; }
    virtual void setStandScale(float value) { standScale_ = value; }
    virtual float getTouchScale() const { return touchScale_; }
    // Takes the factor itself; the division by 100 is done by the reader, not here.
    virtual void setTouchScale(float value) { touchScale_ = value; }
    virtual int getTriggerType() const { return triggerType_; }
    virtual void setTriggerType(int value) { triggerType_ = value; }
    // Spelled so where the widget reads it.
    virtual int getAmartureID() const { return armatureID_; }
    // Only the accessors carry the odd spelling; the field and the table column are spelled
    // "Armature".
    virtual void setAmartureID(int value) { armatureID_ = value; }
    virtual int getTipsArmatureID() const { return tipsArmatureID_; }
    virtual void setTipsArmatureID(int value) { tipsArmatureID_ = value; }
    virtual int getGestureID() const { return gestureID_; }
    virtual void setGestureID(int value) { gestureID_ = value; }
    // Sound ids of the sound table.
    virtual std::vector<int> getSoundID() const { return soundID_; }
    // Replaces the whole list; nothing is appended.
    virtual void setSoundID(const std::vector<int>& value) { soundID_ = value; }
    virtual int getSoundTriggerType() const { return soundTriggerType_; }
    virtual void setSoundTriggerType(int value) { soundTriggerType_ = value; }

  private:
    int sceneID_ = 0;
    std::string imageFile_;
    std::string blockName_;
    int aniType_ = 0;
    int collisionType_ = 0;
    int triggerAnimation_ = 0;
    float standScale_ = 0.0f;
    float touchScale_ = 0.0f;
    int triggerType_ = 0;
    int armatureID_ = 0;
    int tipsArmatureID_ = 0;
    int gestureID_ = 0;
    // May hold several ids, in table order.
    std::vector<int> soundID_;
    int soundTriggerType_ = 0;
};
