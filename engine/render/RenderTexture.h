// An off-screen picture: nodes are drawn into it between begin and end, and it shows itself
// as a node, centred on its position. World points map 1:1 onto its texels, origin bottom-left.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Node {
  public:
    // Fully transparent to start with; null (with a log line) for a size below 1 or too large.
    static RenderTexture* create(int width, int height);

    bool initWithSize(int width, int height);

    // Drawing happens at once: every visit between begin and end lands in the texture before
    // visit returns.
    void begin();
    void beginWithClear(const Color4F& color);
    // Draws `node` and its children with its world transform (a node without a parent: its own
    // transform). Only between begin and end.
    void visit(Node* node);
    using Node::visit;
    void end();
    bool isDrawing() const { return drawing_; }
    // Fills the whole picture (scissor and stencil do not apply).
    void clear(const Color4F& color);
    void clear(const Color4B& color);

    Texture2D* getTexture() const { return texture_.get(); }
    // The child that shows the texture (its blend function and flips may be changed).
    Sprite* getSprite() const { return sprite_.get(); }
    // The renderer drawing into the texture, for nodes drawn by hand between begin and end.
    Renderer& getRenderer() { return renderer_; }

    // The picture with straight alpha, top row first. The caller owns the one reference.
    Image* newImage() const;

    // Called with the full path written and whether writing succeeded.
    using SaveCallback =
        std::function<void(RenderTexture* target, const std::string& fullPath, bool success)>;
    // Writes the picture as PNG or JPEG (JPEG, or `withAlpha` false, composes it over black
    // with no alpha). A relative path is taken inside the writable folder. The file is written
    // at once and the callback runs on the engine thread before this returns, so within the
    // frame. Returns the same success flag; a failed write logs one line and reports false.
    bool saveToFile(const std::string& path, ImageFormat format, bool withAlpha = true,
                    SaveCallback callback = nullptr);
    // The format follows the extension (".png", ".jpg", ".jpeg").
    bool saveToFile(const std::string& path, bool withAlpha = true,
                    SaveCallback callback = nullptr);

  protected:
    RenderTexture() = default;

  private:
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;  // a child, also held here in case the game removes it
    Renderer renderer_;
    bool drawing_ = false;
};

}  // namespace engine
