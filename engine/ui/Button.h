// A button: a normal, a pressed and a disabled picture, and an optional title.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class WidgetImage;

// Shows the pressed picture while a touch it took is down over it, the disabled picture while
// it is disabled or not bright, and the normal picture otherwise; a state without a picture
// shows the normal one. Its own size is the normal picture's. Touch is on by default.
class Button : public Widget {
  public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);
    bool init() override;

    // Each answers whether the picture loaded; an empty name clears that state's picture.
    bool loadTextureNormal(const std::string& file, TextureResType type = TextureResType::Local);
    bool loadTexturePressed(const std::string& file, TextureResType type = TextureResType::Local);
    bool loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::Local);
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::Local);
    bool isNormalTextureLoaded() const;

    // The title, centred on the button, in a TrueType font ("" is the system font).
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& font);
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }

    Size getVirtualRendererSize() const override;
    void setTimelineImage(const std::string& name, TextureResType type) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Button();
    ~Button() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChanged() override;

  private:
    void rebuildTitle();

    std::unique_ptr<WidgetImage> normal_;
    std::unique_ptr<WidgetImage> pressed_;
    std::unique_ptr<WidgetImage> disabled_;
    WidgetImage* shown_ = nullptr;

    std::string titleText_;
    std::string titleFont_;
    float titleFontSize_ = 20.0f;
    Color3B titleColor_ = Color3B::WHITE;
    RefPtr<Label> title_;
};

}  // namespace engine::ui
