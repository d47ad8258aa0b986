// A skeleton's setup pose, skins and animations, read from our own JSON format
// (docs/content-formats.md, "Skeleton"). Shared, never changed after loading.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/BoneSetup.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {

struct BoneData : BoneSetup {};

struct SlotData {
    std::string name;
    int bone = 0;
    // The attachment shown in the setup pose; empty for none.
    std::string attachment;
    Color4B color;
};

// A textured rectangle centred on (x, y) in its bone's space.
struct RegionAttachment {
    std::string name;
    std::string regionName;
    // Null when the atlas has no such region (logged at load); such an attachment draws nothing.
    const AtlasRegion* region = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct SkinData {
    std::string name;
    struct Entry {
        int slot = 0;
        RegionAttachment attachment;
    };
    std::vector<Entry> attachments;

    const RegionAttachment* findAttachment(int slot, std::string_view name) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct RotateKey {
    float time = 0.0f;
    float angle = 0.0f;
};

struct PairKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

struct BoneTimeline {
    int bone = 0;
    // Each sorted by time. Rotation adds to the setup rotation, translation to the setup
    // position, scale multiplies the setup scale; values between keys are linear.
    std::vector<RotateKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};

struct AttachmentKey {
    float time = 0.0f;
    // Empty hides the slot.
    std::string attachment;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct EventKey {
    float time = 0.0f;
    int event = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    // Sorted by time; keys with the same time keep their file order.
    std::vector<EventKey> events;
};

class SkeletonData {
  public:
    // Parses `json` against `atlas` (which may be null: then no attachment has a region),
    // multiplying every length by `scale`. `sourceName` names the file in log lines. Null, with
    // one log line, when the text is not a skeleton; a bad entry inside logs and is skipped.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json,
                                                     std::shared_ptr<const TextureAtlas> atlas,
                                                     float scale, const std::string& sourceName);

    const std::string& getSourceName() const { return sourceName_; }
    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<SkinData>& getSkins() const { return skins_; }
    const std::vector<EventData>& getEvents() const { return events_; }
    const std::vector<AnimationData>& getAnimations() const { return animations_; }
    const TextureAtlas* getAtlas() const { return atlas_.get(); }

    // Silent look-ups: null or -1 when missing.
    const AnimationData* findAnimation(std::string_view name) const;
    const SkinData* findSkin(std::string_view name) const;
    // The skin named "default", or null.
    const SkinData* getDefaultSkin() const { return defaultSkin_; }
    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;

  private:
    friend class SkeletonJsonReader;

    std::string sourceName_;
    std::shared_ptr<const TextureAtlas> atlas_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<EventData> events_;
    std::vector<AnimationData> animations_;
    const SkinData* defaultSkin_ = nullptr;
};

}  // namespace engine
