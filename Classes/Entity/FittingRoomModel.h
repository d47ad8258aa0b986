// A piece of clothing to put away in the tidy-room chore, from "config/FittingRoom.json":
// classes 0 and 1 in its first step, 2 and 3 in its second.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class FittingRoomModel : public BaseModel {
  public:
    explicit FittingRoomModel(const rapidjson::Value& object);
    ~FittingRoomModel() override = default;

    // The tray picture.
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(const std::string& value) { icon_ = value; }
    // The picture shown where the piece is put away.
    virtual std::string getFile() const { return file_; }
    virtual void setFile(const std::string& value) { file_ = value; }

  private:
    std::string icon_;
    std::string file_;
};
