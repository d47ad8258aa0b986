// A garment category, from "config/ClothClass.json": which of the figure's default garments the
// made garment replaces, and at which z-order it is drawn on the figure.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class ClothClass : public BaseModel {
  public:
    explicit ClothClass(const rapidjson::Value& object);
    ~ClothClass() override = default;

    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(const std::string& value) { icon_ = value; }
    // 0 replaces the figure's "Img_Cloth_Up", any other value its "Img_Cloth_Down".
    virtual int getClothType() const { return clothType_; }
    virtual void setClothType(int value) { clothType_ = value; }
    virtual int getClothZOrder() const { return clothZOrder_; }
    virtual void setClothZOrder(int value) { clothZOrder_ = value; }

  private:
    std::string icon_;
    int clothType_ = 0;
    int clothZOrder_ = 0;
};
