// A widget that shows one picture: a local image file or a sprite frame.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class WidgetImage;

class ImageView : public Widget {
  public:
    static ImageView* create();
    // Null (after one warning) when the picture cannot be loaded.
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::Local);
    bool init() override;

    // Shows the picture; false (one warning) when it cannot be loaded, and then the view shows
    // nothing until a later load succeeds. Without a custom size the view takes its size.
    bool loadTexture(const std::string& file, TextureResType type = TextureResType::Local);
    bool isTextureLoaded() const;
    const std::string& getTextureFile() const;
    TextureResType getTextureResType() const;
    // The sprite that draws the picture (kept out of the children).
    Node* getVirtualRenderer() const;

    Size getVirtualRendererSize() const override;
    void setTimelineImage(const std::string& name, TextureResType type) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The picture node enters and leaves the running scene with the view, so actions run on
    // it (getVirtualRenderer()->runAction) play while the view is on stage.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

  protected:
    ImageView();
    ~ImageView() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    std::unique_ptr<WidgetImage> image_;
};

}  // namespace engine::ui
