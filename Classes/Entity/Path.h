// One step of a hall path, a row of "config/Path.json": the dot it goes to, what the customer
// does there, the z-order and facing it takes and the pause before the next step.
#pragma once

#include <map>
#include <string>

#include <rapidjson/document.h>

#include "engine/base/Vec2.h"

// The "Action" column: what a customer does at a step; other values do nothing.
enum PATH_ACTION : int {
    PATH_ACTION_PLACE = 0,         // stand on the dot, take z-order and facing, wait
    PATH_ACTION_WALK = 1,          // take the facing, walk to the dot, then take the z-order
    PATH_ACTION_SET_POSITION = 2,  // stand on the dot, take z-order and facing
    PATH_ACTION_STAND = 3,         // wait where the customer stands, take z-order and facing
    PATH_ACTION_OPEN_DOOR = 4,     // post "ENotify_OpenDoor"
    PATH_ACTION_CLOSE_DOOR = 5,    // post "ENotify_CloseDoor"
};

class Path {
  public:
    Path() = default;
    // Reads the row's columns (absent keys are 0 or empty text) and takes the position of its
    // dot from dots; a dot not among them leaves the position (0, 0).
    Path(const rapidjson::Value& object, const std::map<std::string, engine::Vec2>& dots);
    virtual ~Path() = default;

    virtual int getPathID() const { return pathID_; }
    virtual void setPathID(int id) { pathID_ = id; }
    virtual int getIndexID() const { return indexID_; }
    virtual void setIndexID(int index) { indexID_ = index; }
    virtual int getAction() const { return action_; }
    virtual void setAction(int action) { action_ = action; }
    virtual std::string getDotName() const { return dotName_; }
    virtual void setDotName(const std::string& name) { dotName_ = name; }
    virtual engine::Vec2 getPosition() const { return position_; }
    virtual void setPosition(const engine::Vec2& position) { position_ = position; }
    virtual int getPositionZOrder() const { return positionZOrder_; }
    virtual void setPositionZOrder(int z) { positionZOrder_ = z; }
    virtual int getScaleX() const { return scaleX_; }
    virtual void setScaleX(int scaleX) { scaleX_ = scaleX; }
    // Seconds; the table holds tenths of a second.
    virtual float getDelay() const { return delay_; }
    virtual void setDelay(float seconds) { delay_ = seconds; }
    virtual int getIsBack() const { return isBack_; }
    virtual void setIsBack(int isBack) { isBack_ = isBack; }

  private:
    int pathID_ = 0;
    int indexID_ = 0;
    int action_ = 0;
    std::string dotName_;
    engine::Vec2 position_;
    int positionZOrder_ = 0;
    int scaleX_ = 0;
    float delay_ = 0.0f;
    int isBack_ = 0;
};
