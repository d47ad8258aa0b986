// One fabric, from "config/Material.json": its pictures at every step, and its own key, lock
// type and price.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class MaterialModel : public BaseModel {
  public:
    explicit MaterialModel(const rapidjson::Value& object);
    ~MaterialModel() override = default;

    // A fabric keeps its own key, lock type and price; the base record's fields stay empty
    // and 0, so every reader asks through these.
    std::string getKey() const override { return ownKey_; }
    void setKey(const std::string& value) override { ownKey_ = value; }
    int getLockType() const override { return ownLockType_; }
    void setLockType(int value) override { ownLockType_ = value; }
    int getPrice() const override { return ownPrice_; }
    void setPrice(int value) override { ownPrice_ = value; }

    virtual std::string getSmallIcon() const { return smallIcon_; }
    virtual void setSmallIcon(const std::string& value) { smallIcon_ = value; }
    // The small swatch of the fitting room.
    virtual std::string getSmallFile() const { return smallFile_; }
    virtual void setSmallFile(const std::string& value) { smallFile_ = value; }
    // The fabric sheet and the fabric roll of the measuring step.
    virtual std::string getBgFile() const { return bgFile_; }
    virtual void setBgFile(const std::string& value) { bgFile_ = value; }
    virtual std::string getScrollFile() const { return scrollFile_; }
    virtual void setScrollFile(const std::string& value) { scrollFile_ = value; }
    // The fabric in the fabric list and in the popups.
    virtual std::string getMaterialFile() const { return materialFile_; }
    virtual void setMaterialFile(const std::string& value) { materialFile_ = value; }
    // The large picture: the texture of every made garment.
    virtual std::string getBgFileBig() const { return bgFileBig_; }
    virtual void setBgFileBig(const std::string& value) { bgFileBig_ = value; }
    virtual int getUnitPrice() const { return unitPrice_; }
    virtual void setUnitPrice(int value) { unitPrice_ = value; }

  private:
    std::string smallIcon_;
    std::string smallFile_;
    std::string bgFile_;
    std::string scrollFile_;
    std::string materialFile_;
    std::string bgFileBig_;
    std::string ownKey_;
    int ownLockType_ = LOCK_TYPE_FREE;
    int ownPrice_ = 0;
    int unitPrice_ = 0;
};
