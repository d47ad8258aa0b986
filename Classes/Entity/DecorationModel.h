// One decoration that can be placed on a garment, from "config/Decoration.json"; the class is
// the decoration step's tab.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class DecorationModel : public BaseModel {
  public:
    explicit DecorationModel(const rapidjson::Value& object);
    ~DecorationModel() override = default;

    // The tray picture.
    virtual std::string getUiIcon() const { return uiIcon_; }
    virtual void setUiIcon(const std::string& value) { uiIcon_ = value; }
    // The picture placed on the garment.
    virtual std::string getAniIcon() const { return aniIcon_; }
    virtual void setAniIcon(const std::string& value) { aniIcon_ = value; }
    virtual float getAniScale() const { return aniScale_; }
    virtual void setAniScale(float value) { aniScale_ = value; }

  private:
    std::string uiIcon_;
    std::string aniIcon_;
    float aniScale_ = 0.0f;
};
