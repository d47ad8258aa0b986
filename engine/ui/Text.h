// A text widget in a TrueType font (the system font when none is named or it is missing).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Without a custom size the widget is as large as its text; with one, the text wraps within
// that width and is aligned inside it.
class Text : public Widget {
  public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    // A font file through the search paths; "" is the system font.
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    void enableOutline(const Color4B& color, int width = 1);
    void disableEffect();
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    // The label that draws the text (kept out of the children).
    Label* getVirtualRenderer() const { return label_.get(); }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Text() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    void rebuildLabel();

    RefPtr<Label> label_;
    std::string fontFile_;
    float fontSize_ = 20.0f;
};

}  // namespace engine::ui
