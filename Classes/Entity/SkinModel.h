// A wall or floor covering of the hall, from "config/Skins.json" (class 0 wallpaper, 1 floor).
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class SkinModel : public BaseModel {
  public:
    explicit SkinModel(const rapidjson::Value& object);
    ~SkinModel() override = default;

    // The picture shown for the skin in lists.
    std::string icon;
    // The texture the hall tiles over its wall or floor.
    std::string file;
};
