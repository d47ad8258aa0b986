// One picture that a widget shows: a sprite the widget owns outside its children, the name the
// picture came from, and whether it loaded. Internal to engine/ui.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class WidgetImage {
  public:
    using TextureResType = Widget::TextureResType;

    WidgetImage();

    // Shows the picture. An empty name clears it silently; a missing file or frame clears it
    // with one warning and answers false.
    bool load(const std::string& name, TextureResType type);
    void clear();
    // Shares the other's picture without reading anything again.
    void copyFrom(const WidgetImage& other);

    bool isLoaded() const { return loaded_; }
    const std::string& getName() const { return name_; }
    TextureResType getType() const { return type_; }
    // The picture's own size; zero when nothing is loaded.
    Size getOwnSize() const;
    Sprite* getSprite() const { return sprite_.get(); }
    // Centres the picture in a box of `size` (the widget's space) and stretches it to fill it.
    void fitTo(const Size& size);

    // Silent: whether a picture of that name can be loaded.
    static bool exists(const std::string& name, TextureResType type);

  private:
    RefPtr<Sprite> sprite_;
    std::string name_;
    TextureResType type_ = TextureResType::Local;
    bool loaded_ = false;
};

}  // namespace engine::ui
