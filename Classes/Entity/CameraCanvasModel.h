// One backdrop of the photo studio, from "config/Canvas.json".
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class CameraCanvasModel : public BaseModel {
  public:
    explicit CameraCanvasModel(const rapidjson::Value& object);
    ~CameraCanvasModel() override = default;

    // The backdrop's picture in the coin-unlock popup.
    virtual std::string getUiIcon() const { return uiIcon_; }
    virtual void setUiIcon(const std::string& value) { uiIcon_ = value; }
    // The picture the studio shows behind the customer.
    virtual std::string getAniFile() const { return aniFile_; }
    virtual void setAniFile(const std::string& value) { aniFile_ = value; }

  private:
    std::string uiIcon_;
    std::string aniFile_;
};
