// Sprite frames by name, loaded from property-list sprite sheets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void reset();

    // Adds every frame of a sheet; its texture is the sheet's "textureFileName" (next to the
    // sheet) or the sheet's name with ".png". A sheet already added is not read again. False
    // and one log line when the sheet or its texture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Silent: null when missing.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    // Logs when missing.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

  private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> framesBySheet_;
};

}  // namespace engine
