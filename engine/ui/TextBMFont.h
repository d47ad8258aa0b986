// A text widget in a bitmap font (".fnt").
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextBMFont : public Widget {
  public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    // False (one log line) when the font or its picture is missing; nothing shows then.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    bool isFontLoaded() const { return label_ != nullptr; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    TextBMFont() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

  private:
    RefPtr<Label> label_;
    std::string fntFile_;
    std::string text_;
};

}  // namespace engine::ui
