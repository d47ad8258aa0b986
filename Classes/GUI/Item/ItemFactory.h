// Builds draggable items around the images of a layout.
#pragma once

#include <string>

#include "GUI/Item/ItemWidget.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class ImageView;
}

class ItemFactory : public engine::Node {
  public:
    // Created on first use and kept for the whole process.
    static ItemFactory* getInstance();

    // An item of type around image, set up by its doWidget; the caller adds or retains it (it is
    // autoreleased). Empty texture names leave the item's textures unset. Only props are built:
    // any other type is a programmer error and builds nothing.
    ItemWidget* create(engine::ui::ImageView* image, EGameItemType type, int id,
                       const std::string& normalTexture, const std::string& touchTexture);

  protected:
    ItemFactory() = default;
    ~ItemFactory() override = default;
};
