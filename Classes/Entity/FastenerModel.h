// One kind of button, from "config/Fastener.json": its pictures, its scale on the garment and
// its holes.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"
#include "engine/base/Vec2.h"

class FastenerModel : public BaseModel {
  public:
    explicit FastenerModel(const rapidjson::Value& object);
    ~FastenerModel() override = default;

    // The picture dragged, sewn and drawn on the made garment, and its scale there.
    virtual std::string getAniIcon() const { return aniIcon_; }
    virtual void setAniIcon(const std::string& value) { aniIcon_ = value; }
    virtual float getAniIconScale() const { return aniIconScale_; }
    virtual void setAniIconScale(float value) { aniIconScale_ = value; }
    virtual std::string getUiIcon() const { return uiIcon_; }
    virtual void setUiIcon(const std::string& value) { uiIcon_ = value; }
    virtual float getUiIconScale() const { return uiIconScale_; }
    virtual void setUiIconScale(float value) { uiIconScale_ = value; }
    virtual int getSewingCount() const { return sewingCount_; }
    virtual void setSewingCount(int value) { sewingCount_ = value; }
    // 0 for two holes (one stitch), 1 for four holes (two stitches).
    virtual int getHoleCount() const { return holeCount_; }
    virtual void setHoleCount(int value) { holeCount_ = value; }
    // Hole positions in the picture's own coordinates.
    virtual engine::Vec2 getHole1Point() const { return hole1Point_; }
    virtual void setHole1Point(const engine::Vec2& value) { hole1Point_ = value; }
    virtual engine::Vec2 getHole2Point() const { return hole2Point_; }
    virtual void setHole2Point(const engine::Vec2& value) { hole2Point_ = value; }
    virtual engine::Vec2 getHole3Point() const { return hole3Point_; }
    virtual void setHole3Point(const engine::Vec2& value) { hole3Point_ = value; }
    virtual engine::Vec2 getHole4Point() const { return hole4Point_; }
    virtual void setHole4Point(const engine::Vec2& value) { hole4Point_ = value; }

  private:
    std::string aniIcon_;
    float aniIconScale_ = 0.0f;
    std::string uiIcon_;
    float uiIconScale_ = 0.0f;
    int sewingCount_ = 0;
    int holeCount_ = 0;
    engine::Vec2 hole1Point_;
    engine::Vec2 hole2Point_;
    engine::Vec2 hole3Point_;
    engine::Vec2 hole4Point_;
};
