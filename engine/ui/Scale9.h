// A nine-slice image widget: its picture's corners keep their size and the rest stretches to
// the widget's size.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scale9Sprite;
}

namespace engine::ui {

class Scale9 : public Widget {
  public:
    static Scale9* create();
    // Zero insets take the middle third of each side as the stretching part.
    static Scale9* create(const std::string& file, const Rect& capInsets = Rect::ZERO,
                          TextureResType type = TextureResType::Local);
    bool init() override;

    // False (one warning) when the picture cannot be loaded; the widget then shows nothing.
    bool loadTexture(const std::string& file, TextureResType type = TextureResType::Local);
    bool isTextureLoaded() const { return loaded_; }
    const std::string& getTextureFile() const { return file_; }
    // In the picture's own texels (origin top-left, y down).
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const;

    Size getVirtualRendererSize() const override;
    void setTimelineImage(const std::string& name, TextureResType type) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Scale9();
    ~Scale9() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    RefPtr<Scale9Sprite> sprite_;
    std::string file_;
    TextureResType type_ = TextureResType::Local;
    bool loaded_ = false;
};

}  // namespace engine::ui
