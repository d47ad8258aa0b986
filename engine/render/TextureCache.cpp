// The texture cache: one texture per resolved file path.
#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ResourceFiles.h"

namespace engine {

namespace {

// Keeps one shared map from resolved path or caller's key to texture, and loads a file when it is
// first asked for. Both addImage overloads try findTexture before building anything, then store
// the result and return a plain pointer, so a caller that keeps the texture needs its own
// reference. Removal drops only the cache's reference, and a texture held elsewhere lives on
// outside the map.
std::unique_ptr<TextureCache>& instanceSlot() {
    static std::unique_ptr<TextureCache> instance;
    return instance;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<TextureCache>();
    }
    return slot.get();
}

void TextureCache::reset() {
    instanceSlot().reset();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        logError("render", "texture requested with an empty file name");
        return nullptr;
    }
    // Resolving first lets different spellings that lead to the same file share one texture.
    const std::string key = render_detail::resolveContentPath(path);
    if (Texture2D* cached = findTexture(key)) {
        return cached;
    }
    RefPtr<Image> image(new Image());
    // new gives one reference and RefPtr adds another. Dropping the first leaves the RefPtr as
    // sole owner, so the image is freed on return.
    image->release();
    if (!image->initWithImageFile(path)) {
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    texture->initWithImage(image.get());
    texture->setPath(key);
    textures_[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    if (Texture2D* cached = findTexture(key)) {
        return cached;
    }
    // Tested after the look-up, so a key already cached returns its texture even when the image is
    // null.
    if (!image || image->isEmpty()) {
        logError("render", "\"%s\": texture from an empty image", key.c_str());
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    texture->initWithImage(image);
    texture->setPath(key);
    textures_[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::findTexture(const std::string& path) const {
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        // File textures are stored under resolved paths and image textures under the key as given,
        // so both forms are tried.
        it = textures_.find(render_detail::resolveContentPath(path));
    }
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (textures_.erase(path) == 0) {
        textures_.erase(render_detail::resolveContentPath(path));
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference, so nothing else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
