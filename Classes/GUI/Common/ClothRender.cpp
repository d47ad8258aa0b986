// Drawing the garment of the current job into its texture, and probing its pixels.
#include "GUI/Common/ClothRender.h"

#include <string>
#include <vector>

#include "Common/ConfigDataCenter.h"
#include "Common/GTools.h"
#include "Common/ItemData.h"
#include "Common/Player.h"
#include "Entity/ClothModel.h"
#include "Entity/DecorationModel.h"
#include "Entity/FastenerModel.h"
#include "Entity/ItemList.h"
#include "Entity/MaterialModel.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

namespace {

// Drawn over the cloth picture already in the texture, the fabric keeps the picture's alpha as
// its own and drops the picture's colours: the fabric takes the garment's exact outline.
constexpr engine::BlendFunc FABRIC_BLEND{engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero};

// The picture of one placed item; empty when the item is of no drawn kind or names no record.
std::string itemPicture(const ItemData& item) {
    if (item.type == ITEM_DATA_TYPE_FASTENER) {
        if (const FastenerModel* fastener = ItemList::getInstance()->getFastenerByID(item.id)) {
            return fastener->getAniIcon();
        }
        engine::logWarning("game", "garment: fastener %d has no row in \"%s\"; not drawn", item.id,
                           ConfigDataCenter::FASTENER_FILE);
    } else if (item.type == ITEM_DATA_TYPE_DECORATION) {
        if (const DecorationModel* decoration =
                ItemList::getInstance()->getDecorationByID(item.id)) {
            return decoration->getAniIcon();
        }
        engine::logWarning("game", "garment: decoration %d has no row in \"%s\"; not drawn",
                           item.id, ConfigDataCenter::DECORATION_FILE);
    }
    return {};
}

}  // namespace

ClothRender* ClothRender::create(int clothID, int materialID) {
    return engine::initAndAutorelease(new ClothRender(), [&](ClothRender& render) {
        if (!render.init()) {
            return false;
        }
        render.setClothID(clothID);
        render.setMaterialID(materialID);
        render.createUI();
        return true;
    });
}

ClothRender::~ClothRender() = default;

void ClothRender::lookUpRecords() {
    clothModel_ = ItemList::getInstance()->getClothByID(clothID_);
    materialModel_ = ItemList::getInstance()->getMaterialModeById(materialID_);
}

void ClothRender::createUI() {
    lookUpRecords();
    clothSprite_ = engine::Sprite::create();
    clothSprite_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    if (clothModel_ != nullptr) {
        ensureCanvas();
    }
    engine::Layer* items = engine::Layer::create();
    clothSprite_->addChild(items, Z_ITEMS, TAG_ITEMS);
    fillItemsLayer(items);
    refresh();
}

bool ClothRender::ensureCanvas() {
    if (renderTexture_ != nullptr) {
        return true;
    }
    // The cache logs a missing picture; the cloth sprite shows the texture it keeps.
    engine::Texture2D* picture =
        engine::TextureCache::getInstance()->addImage(clothModel_->getPreview());
    if (picture == nullptr) {
        return false;
    }
    const engine::Size size = picture->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (target == nullptr) {
        return false;
    }
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    target->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(target);
    renderTexture_ = target;
    clothSprite_->setTexture(picture);
    clothSprite_->setPosition(size.width * 0.5f, size.height * 0.5f);
    return true;
}

void ClothRender::fillItemsLayer(engine::Layer* layer) const {
    for (const ItemData* item : Player::getInstance()->getItems()) {
        const std::string picture = itemPicture(*item);
        if (picture.empty()) {
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::create(picture);
        if (sprite == nullptr) {
            continue;  // the texture cache has said which file is missing
        }
        // The anchor stays in the middle: the item's position is the centre of its picture.
        sprite->setPosition(item->position);
        sprite->setScale(item->scale);
        sprite->setRotation(item->rotation);
        layer->addChild(sprite, Z_ITEMS);
    }
}

void ClothRender::refresh() {
    lookUpRecords();
    clothSprite_->removeChildByTag(TAG_FABRIC);
    clothSprite_->removeChildByTag(TAG_SHADOW);
    if (clothModel_ == nullptr || materialModel_ == nullptr) {
        if (clothModel_ == nullptr) {
            engine::logWarning("game", "garment: cloth %d has no row in \"%s\"; nothing drawn",
                               clothID_, ConfigDataCenter::CLOTH_FILE);
        } else {
            engine::logWarning("game", "garment: fabric %d has no row in \"%s\"; nothing drawn",
                               materialID_, ConfigDataCenter::MATERIAL_FILE);
        }
        if (renderTexture_ != nullptr) {
            renderTexture_->clear(engine::Color4B::TRANSPARENT);
        }
        return;
    }
    if (!ensureCanvas()) {
        return;
    }
    // Only the texture changes: the picture's rectangle and the target keep the first size.
    if (!clothSprite_->setTexture(clothModel_->getPreview())) {
        renderTexture_->clear(engine::Color4B::TRANSPARENT);
        return;
    }
    const engine::Vec2 centre(clothSprite_->getContentSize().width * 0.5f,
                              clothSprite_->getContentSize().height * 0.5f);
    if (engine::Sprite* fabric = engine::Sprite::create(materialModel_->getBgFileBig())) {
        fabric->setPosition(centre);
        fabric->setBlendFunc(FABRIC_BLEND);
        clothSprite_->addChild(fabric, Z_FABRIC, TAG_FABRIC);
    }
    if (engine::Sprite* shadow = engine::Sprite::create(clothModel_->getShadow())) {
        shadow->setPosition(centre);
        clothSprite_->addChild(shadow, Z_SHADOW, TAG_SHADOW);
    }
    renderTexture_->beginWithClear(engine::Color4F::TRANSPARENT);
    renderTexture_->visit(clothSprite_.get());
    renderTexture_->end();
}

engine::Color4B ClothRender::getColorInRender(const engine::Vec2& worldPoint) const {
    if (renderTexture_ == nullptr) {
        return engine::Color4B::TRANSPARENT;
    }
    const engine::Vec2 local = renderTexture_->getSprite()->convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    if (!(local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height)) {
        return engine::Color4B::TRANSPARENT;
    }
    // Read back only for a point on the picture: a drop beside the garment costs nothing.
    const auto image = engine::RefPtr<engine::Image>::adopt(renderTexture_->newImage());
    // The pixel helper reads one pixel up and to the left of the point it is given, so it is
    // handed the point one pixel on: the answer is the pixel under the point itself.
    return GTools::getSpriteColor4BByPixel(
        image.get(), engine::Vec2(local.x + 1.0f, size.height - local.y + 1.0f));
}
