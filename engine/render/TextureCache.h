// Loaded textures by file, shared by every node that shows them.
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
  public:
    static TextureCache* getInstance();
    // Drops every texture (tests start from an empty cache).
    static void reset();

    // The texture of an image file, loaded on first use; null (and one log line) when the file
    // is missing or not a picture. The cache keeps a reference.
    Texture2D* addImage(const std::string& path);
    // A texture made from an image, kept under `key`; an existing texture of that key is kept.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Silent look-up: null when nothing is cached under the key.
    Texture2D* findTexture(const std::string& path) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

  private:
    // Ordered by key so that removal order and listings are deterministic.
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
