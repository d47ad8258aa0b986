// The item factory.
#include "GUI/Item/ItemFactory.h"

#include "engine/base/Assert.h"
#include "engine/ui/ImageView.h"

ItemFactory* ItemFactory::getInstance() {
    // The lambda runs once, on the first call, so init() is done before a caller sees the pointer.
    static ItemFactory* instance = [] {
        auto* factory = new ItemFactory();
        factory->init();
        return factory;
    }();
    return instance;
}

ItemWidget* ItemFactory::create(engine::ui::ImageView* image, EGameItemType type, int id,
                                const std::string& normalTexture, const std::string& touchTexture) {
    // The return after the assertion keeps a wrong type from building a widget if the assertion
    // does not stop the program.
    if (type != GAME_ITEM_TYPE_PROP) {
        engine::engineAssert(false, "ItemFactory::create: unknown item type");
        return nullptr;
    }
    ItemWidget* widget = ItemWidget::create(type);
    if (widget == nullptr) {
        return nullptr;
    }
    widget->setItemID(id);
    widget->setImage(image);
    if (!normalTexture.empty()) {
        widget->setNormalTexture(normalTexture);
    }
    if (!touchTexture.empty()) {
        widget->setTouchTexture(touchTexture);
    }
    // Called last because a doWidget override may read the id, image and textures set above.
    widget->doWidget();
    return widget;
}
