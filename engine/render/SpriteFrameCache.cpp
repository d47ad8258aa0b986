// Reading sprite sheets: the "frames" dictionary in the formats 0 to 3 that sheet packers write.
#include "engine/render/SpriteFrameCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Loads property-list sheets into a map from frame name to frame, and keeps for each sheet the
// list of names it added. addSpriteFramesWithFile parses the sheet, gets its texture from the
// TextureCache and lets readFrame turn each entry into geometry according to the sheet's format. A
// sheet's key in framesBySheet_ doubles as its loaded mark, so it is written only once both the
// sheet and the texture are there. Look-ups use the frame name alone, so a later frame replaces an
// earlier one of the same name.
constexpr const char* TAG = "render";

// Holding the instance in a local static pointer creates it on demand and lets reset destroy it,
// after which getInstance makes a new one.
std::unique_ptr<SpriteFrameCache>& instanceSlot() {
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/icons.plist" gives
// "ui/", and "icons.plist" gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot before the last slash belongs to a folder and is left alone. With ".png", "ui/icons.plist"
// gives "ui/icons.png" and "v1.2/icons" gives "v1.2/icons.png".
std::string withExtension(const std::string& path, const std::string& ext) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    const std::string stem =
        (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            ? path
            : path.substr(0, dot);
    return stem + ext;
}

// One frame entry; false when its geometry cannot be read.
bool readFrame(const PlistValue& entry, int format, Rect& rect, bool& rotated, Vec2& offset,
               Size& original) {
    // Formats 0 and 1 read no rotation flag, so their frames keep this value.
    rotated = false;
    switch (format) {
        case 0:
        case 1: {
            rect = {entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                    entry["height"].asFloat()};
            offset = {entry["offsetX"].asFloat(), entry["offsetY"].asFloat()};
            original = {entry["originalWidth"].asFloat(), entry["originalHeight"].asFloat()};
            // These formats store separate numbers and give no parse result to test, so a
            // rectangle without a positive width and height counts as unreadable.
            return rect.size.width > 0 && rect.size.height > 0;
        }
        case 2:
            rotated = entry["rotated"].asBool();
            // The rectangle is required. The offset and source size may be absent, but one that is
            // present and does not parse rejects the frame.
            return parsePlistRect(entry["frame"].asString(), rect) &&
                   (parsePlistPoint(entry["offset"].asString(), offset) || !entry.has("offset")) &&
                   (parsePlistSize(entry["sourceSize"].asString(), original) ||
                    !entry.has("sourceSize"));
        case 3: {
            rotated = entry["textureRotated"].asBool();
            Size size;
            Vec2 origin;
            if (!parsePlistRect(entry["textureRect"].asString(), rect)) {
                return false;
            }
            // A readable sprite size replaces the size from the texture rectangle while the origin
            // stays: a rectangle at (10, 20) of 40 by 30 with a sprite size of 30 by 40 ends as 30
            // by 40 at (10, 20).
            if (parsePlistSize(entry["spriteSize"].asString(), size)) {
                rect.size = size;
            }
            (void)origin;
            // Both results are ignored on purpose of leniency: in this format only the texture
            // rectangle can reject a frame.
            parsePlistPoint(entry["spriteOffset"].asString(), offset);
            parsePlistSize(entry["spriteSourceSize"].asString(), original);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<SpriteFrameCache>();
    }
    return slot.get();
}

void SpriteFrameCache::reset() {
    instanceSlot().reset();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    // The mark is the sheet's path alone, so a repeated call returns here even if it names another
    // texture.
    if (isSpriteFramesWithFileLoaded(plist)) {
        return true;
    }
    std::string text;
    if (!render_detail::readContentText(plist, text)) {
        logError(TAG, "\"%s\": sprite sheet not found", plist.c_str());
        return false;
    }
    PlistValue root;
    std::string error;
    if (!PlistValue::parse(text, root, error) || !root.isDict() || !root["frames"].isDict()) {
        logError(TAG, "\"%s\": not a sprite sheet: %s", plist.c_str(),
                 error.empty() ? "no \"frames\" dictionary" : error.c_str());
        return false;
    }
    const PlistValue& metadata = root["metadata"];
    // A sheet that states no format is read as format 0.
    const int format = metadata.has("format") ? metadata["format"].asInt() : 0;
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        const std::string named = metadata["textureFileName"].asString();
        // The named texture is taken relative to the sheet: "ui/icons.plist" naming "a.png" gives
        // "ui/a.png". A texture passed by the caller is used as it stands.
        texturePath = named.empty() ? withExtension(plist, ".png") : folderOf(plist) + named;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        logError(TAG, "\"%s\": the sheet's texture \"%s\" cannot be loaded", plist.c_str(),
                 texturePath.c_str());
        return false;
    }
    // The subscript creates the entry, so the sheet counts as loaded even if every frame below is
    // skipped.
    std::vector<std::string>& names = framesBySheet_[plist];
    for (const std::string& name : root["frames"].keys()) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        if (!readFrame(root["frames"][name], format, rect, rotated, offset, original)) {
            logError(TAG, "\"%s\": frame \"%s\" has no readable rectangle (format %d)",
                     plist.c_str(), name.c_str(), format);
            // One unreadable frame is logged and left out; the rest of the sheet still loads.
            continue;
        }
        frames_[name] = SpriteFrame::create(texture, rect, rotated, offset, original);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        // The name is not recorded under a sheet, so this call does not mark one as loaded.
        frames_[name] = frame;
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesBySheet_.count(plist) > 0;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        logWarning(TAG, "sprite frame \"%s\" not found", name.c_str());
    }
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto it = framesBySheet_.find(plist);
    if (it == framesBySheet_.end()) {
        return;
    }
    // A name that was already removed does no harm here, because erasing a missing key does
    // nothing.
    for (const std::string& name : it->second) {
        frames_.erase(name);
    }
    // Comes after the loop, which reads the list stored in this entry. It also clears the loaded
    // mark, so the sheet can be added again.
    framesBySheet_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that only this map holds the frame. erase returns the next entry, so
        // the loop moves on without touching the erased one.
        it = it->second->getReferenceCount() == 1 ? frames_.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared along with the frames; otherwise the sheets would still count as loaded and could
    // not be added again.
    framesBySheet_.clear();
}

}  // namespace engine
