// The plan of one game day from "config/DailyTask.json": how many customers come, whether their
// orders are scripted and whether the last one is a courier.
#pragma once

#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class TaskModel : public BaseModel {
  public:
    // One scripted order: the cloth id and the fabric id.
    using ClothOrder = std::pair<int, int>;

    explicit TaskModel(const rapidjson::Value& object);
    ~TaskModel() override = default;

    // The day's orders follow getClothData instead of being drawn at random.
    virtual bool getIsControl() const { return isControl_; }
    virtual void setIsControl(bool value) { isControl_ = value; }
    virtual int getCustomCount() const { return customCount_; }
    virtual void setCustomCount(int value) { customCount_ = value; }
    // The last customer of the day is a courier.
    virtual bool getIsShowExpress() const { return isShowExpress_; }
    virtual void setIsShowExpress(bool value) { isShowExpress_ = value; }
    // Order k is the k-th customer's; at most getCustomCount orders.
    virtual std::vector<ClothOrder> getClothData() const { return clothData_; }
    virtual void setClothData(const std::vector<ClothOrder>& value) { clothData_ = value; }

  private:
    bool isControl_ = false;
    int customCount_ = 0;
    bool isShowExpress_ = false;
    std::vector<ClothOrder> clothData_;
};
