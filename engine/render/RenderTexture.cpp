// Render targets: drawing into a texture, reading it back and writing it to a file.
#include "engine/render/RenderTexture.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"

namespace engine {

namespace {

constexpr const char* TAG = "render";

}  // namespace

// Hands back an autoreleased object, so a caller that keeps it has to retain it. On failure the
// release drops the reference that came with `new`.
RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture();
    if (!target->initWithSize(width, height)) {
        target->release();
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithSize(int width, int height) {
    installSceneDrawing();
    if (!Node::init()) {
        return false;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    // The RefPtr took a reference of its own, so this gives up the one from `new`; the failure
    // return below then frees the texture.
    texture->release();
    if (!texture->initWithSize(width, height)) {
        logError(TAG, "render texture of %d x %d refused: sides must be 1 to 8192", width, height);
        return false;
    }
    texture_ = texture;
    const Size size = texture->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(sprite_.get());
    // Set here as well as in begin, so that clear already has pixels to fill before the first
    // begin.
    renderer_.setTarget(texture_->getTexels().data(), width, height);
    return true;
}

void RenderTexture::begin() {
    engineAssert(!drawing_, "RenderTexture::begin twice without end");
    drawing_ = true;
    // Setting the target again also drops any scissor, stencil state and draw count left from the
    // previous pass; the view transform is not part of that reset and follows separately.
    renderer_.setTarget(texture_->getTexels().data(), texture_->getPixelsWide(),
                        texture_->getPixelsHigh());
    renderer_.setViewTransform(AffineTransform::IDENTITY);
}

void RenderTexture::beginWithClear(const Color4F& color) {
    begin();
    clear(color);
}

void RenderTexture::visit(Node* node) {
    engineAssert(drawing_, "RenderTexture::visit outside begin and end");
    if (!node || !drawing_) {
        return;
    }
    // Keeps the node alive while it draws, even if code run by the visit removes it from its
    // parent.
    RefPtr<Node> held(node);
    const Node* parent = node->getParent();
    // The node applies its own transform on top of the one passed, so it gets its parent's world
    // transform here, not its own.
    node->visit(renderer_, parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void RenderTexture::end() {
    engineAssert(drawing_, "RenderTexture::end without begin");
    drawing_ = false;
}

void RenderTexture::clear(const Color4F& color) {
    auto channel = [](float v) {
        // Clamped first, so the cast stays in range, then rounded to nearest: 0.5 gives 128.0,
        // stored as 128.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    clear(Color4B(channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
}

void RenderTexture::clear(const Color4B& color) {
    renderer_.clear(color);
}

Image* RenderTexture::newImage() const {
    return texture_->newImage();
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha, SaveCallback callback) {
    const std::optional<ImageFormat> format = imageFormatForPath(path);
    if (!format) {
        logError(TAG, "\"%s\": unknown picture extension (use .png, .jpg or .jpeg)", path.c_str());
        if (callback) {
            // The callback may drop the last outside reference; this one keeps the object alive
            // until the call is over.
            RefPtr<RenderTexture> held(this);
            callback(this, path, false);
        }
        return false;
    }
    return saveToFile(path, *format, withAlpha, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format, bool withAlpha,
                               SaveCallback callback) {
    // Taken before any work, because `this` must outlive the callback at the end.
    RefPtr<RenderTexture> held(this);
    const std::string fullPath = FileUtils::getInstance()->resolveWritablePath(path);
    bool ok = false;
    if (!fullPath.empty()) {
        // The writable folder itself is made on first use; folders inside it are not.
        std::error_code ignored;
        // An error here is not reported by itself: if the folder is missing, the write below fails
        // and `ok` carries that.
        std::filesystem::create_directories(FileUtils::getInstance()->getWritablePath(), ignored);
        RefPtr<Image> image(newImage());
        image->release();
        if (!withAlpha && format == ImageFormat::Png) {
            std::vector<uint8_t>& data = image->getData();
            for (size_t i = 0; i < data.size(); i += 4) {
                const unsigned alpha = data[i + 3];
                for (int c = 0; c < 3; ++c) {
                    // Straight colour times alpha is the colour over black, rounded: 200 at alpha
                    // 128 gives (25600 + 127) / 255 = 100.
                    data[i + c] = static_cast<uint8_t>((data[i + c] * alpha + 127) / 255);
                }
                data[i + 3] = 255;
            }
        }
        ok = image->saveToFile(fullPath, format);
    }
    if (callback) {
        // Runs on failure too. When the path could not be resolved, the callback gets the path as
        // the caller gave it.
        callback(this, fullPath.empty() ? path : fullPath, ok);
    }
    return ok;
}

}  // namespace engine
