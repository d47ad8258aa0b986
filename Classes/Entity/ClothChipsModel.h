// One piece cut out of the fabric for one garment, from "config/Chips.json": the id is the
// garment's, the index the piece's number from 1.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/BaseModel.h"

class ClothChipsModel : public BaseModel {
  public:
    explicit ClothChipsModel(const rapidjson::Value& object);
    ~ClothChipsModel() override = default;

    // The piece's shape; its alpha is the stencil the fabric shows through.
    virtual std::string getPreivew() const { return preivew_; }
    virtual void setPreivew(const std::string& value) { preivew_ = value; }
    // 1-based places in the garment's cutting dots; ChipPointCount + 1 is dot 1 again.
    virtual std::vector<int> getDotsList() const { return dotsList_; }
    virtual void setDotsList(const std::vector<int>& value) { dotsList_ = value; }
    // Where the cut piece flies off: 0 up, 1 right, 2 down, 3 left.
    virtual int getMoveDir() const { return moveDir_; }
    virtual void setMoveDir(int value) { moveDir_ = value; }

    int getLinkDotsCount() const { return static_cast<int>(dotsList_.size()); }

  private:
    std::string preivew_;
    std::vector<int> dotsList_;
    int moveDir_ = 0;
};
