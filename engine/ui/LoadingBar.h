// A progress bar: a picture shown from one end up to a percentage of its length.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class WidgetImage;

class LoadingBar : public Widget {
  public:
    // Left grows from the left edge, Right from the right edge.
    enum class Direction { Left, Right };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0.0f);
    bool init() override;

    bool loadTexture(const std::string& file, TextureResType type = TextureResType::Local);
    bool isTextureLoaded() const;
    const std::string& getTextureFile() const;

    // 0 to 100; values outside are clamped and NaN reads as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    Size getVirtualRendererSize() const override;
    void setTimelineImage(const std::string& name, TextureResType type) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    LoadingBar();
    ~LoadingBar() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    void rememberFullPicture();
    void updateBar();

    std::unique_ptr<WidgetImage> image_;
    float percent_ = 100.0f;
    Direction direction_ = Direction::Left;
    // The whole picture: its texture rectangle and own size, before the bar crops it.
    Rect fullRect_;
    bool fullRectRotated_ = false;
    Size fullSize_;
};

}  // namespace engine::ui
