// One fastener or decoration placed on the garment of the current job.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

enum ITEM_DATA_TYPE : int {
    ITEM_DATA_TYPE_NONE = -1,
    ITEM_DATA_TYPE_FASTENER = 0,
    ITEM_DATA_TYPE_DECORATION = 1,
};

class ItemData : public engine::Ref {
  public:
    ItemData() = default;
    ItemData(int itemType, int itemId, const engine::Vec2& itemPosition)
        : type(itemType), id(itemId), position(itemPosition) {}

    int type = ITEM_DATA_TYPE_NONE;
    // The fastener or decoration record id.
    int id = 0;
    // In the coordinate space of the garment picture.
    engine::Vec2 position;
    std::string name;
    float scale = 1.0f;
    // Degrees.
    float rotation = 0.0f;

  protected:
    ~ItemData() override = default;
};
