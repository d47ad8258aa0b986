// A text widget drawn from a character map: a picture of equal cells, one per character from a
// start character on (the game's digit strips).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextAtlas : public Widget {
  public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap);
    bool init() override;

    // False (one log line) when the picture is missing; nothing shows then. `startCharMap` is
    // the character of the first cell ("0" for digit strips).
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, const std::string& startCharMap);
    bool isCharMapLoaded() const { return label_ != nullptr; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    TextAtlas() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    RefPtr<Label> label_;
    std::string text_;
    std::string charMapFile_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    std::string startCharMap_;
};

}  // namespace engine::ui
