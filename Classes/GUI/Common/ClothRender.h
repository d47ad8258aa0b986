// The garment being made: the cloth picture filled with the chosen fabric, its shadow on top and
// the job's fasteners and decorations, drawn once per refresh into a texture the node shows.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Layer;
class RenderTexture;
}  // namespace engine

class ClothModel;
class MaterialModel;

class ClothRender : public engine::Sprite {
  public:
    // Children of the cloth sprite.
    static constexpr int TAG_FABRIC = 100;
    static constexpr int TAG_SHADOW = 101;
    static constexpr int TAG_ITEMS = 200;
    static constexpr int Z_FABRIC = 1;
    static constexpr int Z_SHADOW = 1;
    static constexpr int Z_ITEMS = 10;

    // Autoreleased; null only when the sprite base cannot be set up. Ids that name no record
    // give a render that draws nothing (with one log line), never null.
    static ClothRender* create(int clothID, int materialID);
    ~ClothRender() override;

    // The one-time build: the render's size from the cloth picture, the cloth sprite and the
    // current job's items; ends with refresh.
    void createUI();
    // Draws the texture again from the current ids; removes only the fabric and the shadow of
    // the cloth sprite, so children a caller added stay and are drawn too.
    void refresh();

    // The cloth picture and parent of every layer; drawn only into the texture, never part of
    // the scene. Callers may add children and refresh.
    engine::Sprite* getRenderSprite() const { return clothSprite_.get(); }
    // The finished picture's straight colour under a world point; transparent black outside the
    // picture (both edges count as inside). A point on the picture reads the whole texture
    // back: once per drop, not per frame.
    engine::Color4B getColorInRender(const engine::Vec2& worldPoint) const;

    // Setting an id changes nothing until the next refresh.
    virtual int getClothID() const { return clothID_; }
    virtual void setClothID(int id) { clothID_ = id; }
    virtual int getMaterialID() const { return materialID_; }
    virtual void setMaterialID(int id) { materialID_ = id; }

  protected:
    ClothRender() = default;

  private:
    void lookUpRecords();
    // The size, the texture target and the cloth picture, taken from the first cloth picture
    // that loads; false while there is none.
    bool ensureCanvas();
    void fillItemsLayer(engine::Layer* layer) const;

    int clothID_ = 0;
    int materialID_ = 0;
    engine::RefPtr<engine::Sprite> clothSprite_;
    engine::RenderTexture* renderTexture_ = nullptr;  // a child; null until a picture is known
    ClothModel* clothModel_ = nullptr;                // owned by the catalogue
    MaterialModel* materialModel_ = nullptr;          // owned by the catalogue
};
