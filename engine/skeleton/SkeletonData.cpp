// Reads the skeleton JSON with RapidJSON. Lengths (positions, translations, sizes) are scaled
// here once, so the runtime never sees the load scale.
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/skeleton/JsonContentReader.h"
#include "engine/skeleton/NamedItems.h"

namespace engine {
namespace {

// "#RRGGBB" or "#RRGGBBAA", as colours are written in every content file.
bool parseHexColor(const std::string& text, Color4B& color) {
    // The size is tested before text[0] is read, so an empty string is refused without touching a
    // character. The digits are checked here because std::stoul would stop quietly at the first
    // bad one, or throw when it finds none. On false, `color` stays as the caller had it.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return false;
    }
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    // Six digits move up one byte and get full alpha, so both forms unpack alike: "#102030" reads
    // as 0x102030, becomes 0x102030ff and gives the bytes 0x10, 0x20, 0x30 and 0xff.
    const unsigned long rgba = text.size() == 7 ? (value << 8) | 0xffu : value;
    color = Color4B(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                    static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
    return true;
}

}  // namespace

// Walks the document; every problem is one log line naming the file and the entry.
class SkeletonJsonReader : public JsonContentReader {
  public:
    // Keeps a reference to `data`, which must outlive the reader. Its source name has to be set by
    // now, as it goes to the base class here.
    SkeletonJsonReader(SkeletonData& data, float scale)
        : JsonContentReader("skeleton", data.sourceName_), data_(data), scale_(scale) {}

    // The result depends on the top level alone. Trouble in a single entry further down does not
    // turn it to false.
    bool read(const Value& root) {
        if (!root.IsObject()) {
            warn("the top level is not an object");
            return false;
        }
        checkFields(root, {"bones", "slots", "skins", "events", "animations"}, "the skeleton");
        // The sequence matters: slots look up bones, skins look up slots, and animations look up
        // bones, slots and events, each in the lists already filled. With slots read before bones,
        // every slot would be dropped for an unknown bone.
        readBones(array(root, "bones", "the skeleton"));
        readSlots(array(root, "slots", "the skeleton"));
        readEvents(array(root, "events", "the skeleton"));
        readSkins(array(root, "skins", "the skeleton"));
        readAnimations(array(root, "animations", "the skeleton"));
        // Taken only once the skins are complete: the pointer goes into skins_, and a later
        // push_back could move the elements and leave it dangling.
        data_.defaultSkin_ = data_.findSkin("default");
        return true;
    }

  private:
    void readBones(const Value& bones) {
        for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
            BoneData bone;
            // The lookup list holds the bones accepted so far, so a bone further down the file is
            // not in it yet. A refused bone takes up no index: if entry 1 is refused, entry 2
            // becomes bone 1.
            if (readBoneSetup(bones[i], "bone " + std::to_string(i),
                              {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"},
                              data_.bones_, scale_, bone)) {
                data_.bones_.push_back(std::move(bone));
            }
        }
    }

    // A slot's place in slots_ is the index that attachments and timelines store, and also the
    // drawing order, so slots are appended in file order and not sorted.
    void readSlots(const Value& slots) {
        for (rapidjson::SizeType i = 0; i < slots.Size(); ++i) {
            const std::string where = "slot " + std::to_string(i);
            SlotData slot;
            slot.name = requiredName(slots[i], "name", where);
            if (slot.name.empty()) {
                continue;
            }
            checkFields(slots[i], {"name", "bone", "attachment", "color"},
                        "slot \"" + slot.name + "\"");
            const std::string bone = text(slots[i], "bone", where);
            // Bones are stored by index from here on, and -1 must not reach the runtime, so a slot
            // without a known bone is dropped. Skin attachments that name the dropped slot are
            // then refused in readAttachment.
            slot.bone = data_.findBoneIndex(bone);
            if (slot.bone < 0) {
                warn("slot \"%s\": unknown bone \"%s\"", slot.name.c_str(), bone.c_str());
                continue;
            }
            // Kept as a name and not looked up: the skins are read later, and each skin can hold
            // its own attachment under that name.
            slot.attachment = text(slots[i], "attachment", where);
            const std::string color = text(slots[i], "color", where);
            // A colour that does not parse costs only the colour: parseHexColor writes nothing on
            // failure, so the slot is kept with the default of SlotData.
            if (!color.empty() && !parseHexColor(color, slot.color)) {
                warn("slot \"%s\": colour \"%s\" is not #RRGGBB or #RRGGBBAA", slot.name.c_str(),
                     color.c_str());
            }
            data_.slots_.push_back(std::move(slot));
        }
    }

    void readEvents(const Value& events) {
        for (rapidjson::SizeType i = 0; i < events.Size(); ++i) {
            const std::string where = "event " + std::to_string(i);
            EventData event;
            event.name = requiredName(events[i], "name", where);
            if (event.name.empty()) {
                continue;
            }
            checkFields(events[i], {"name", "int", "float", "string"},
                        "event \"" + event.name + "\"");
            // These three values are the defaults that readEventKeys uses for a key that leaves
            // them out.
            event.intValue = integer(events[i], "int", 0, where);
            event.floatValue = number(events[i], "float", 0.0f, where);
            event.stringValue = text(events[i], "string", where);
            data_.events_.push_back(std::move(event));
        }
    }

    void readSkins(const Value& skins) {
        for (rapidjson::SizeType i = 0; i < skins.Size(); ++i) {
            SkinData skin;
            skin.name = requiredName(skins[i], "name", "skin " + std::to_string(i));
            if (skin.name.empty()) {
                continue;
            }
            const std::string where = "skin \"" + skin.name + "\"";
            checkFields(skins[i], {"name", "attachments"}, where);
            const Value& attachments = array(skins[i], "attachments", where);
            for (rapidjson::SizeType j = 0; j < attachments.Size(); ++j) {
                readAttachment(attachments[j], where, skin);
            }
            // Added even when all its attachments were refused, so findSkin still knows the name.
            data_.skins_.push_back(std::move(skin));
        }
    }

    void readAttachment(const Value& entry, const std::string& skinWhere, SkinData& skin) {
        const std::string where = skinWhere + " attachment";
        RegionAttachment attachment;
        attachment.name = requiredName(entry, "name", where);
        if (attachment.name.empty()) {
            return;
        }
        checkFields(
            entry,
            {"slot", "name", "region", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"},
            where + " \"" + attachment.name + "\"");
        const std::string slotName = text(entry, "slot", where);
        const int slot = data_.findSlotIndex(slotName);
        if (slot < 0) {
            warn("%s \"%s\": unknown slot \"%s\"", where.c_str(), attachment.name.c_str(),
                 slotName.c_str());
            return;
        }
        attachment.regionName = text(entry, "region", where);
        // The region name is needed only where it differs from the attachment's name: "hat" alone
        // uses the atlas region "hat", while "hat_left" and "hat_right" can both name the region
        // "hat".
        if (attachment.regionName.empty()) {
            attachment.regionName = attachment.name;
        }
        // Points into the region list of the atlas. The skeleton data shares ownership of the
        // atlas through atlas_, which keeps the pointer valid as long as the data lives.
        attachment.region =
            data_.atlas_ ? data_.atlas_->findRegion(attachment.regionName) : nullptr;
        // Logged but not dropped, so findAttachment still finds the name. Without a region the
        // size below falls back to 0.
        if (attachment.region == nullptr) {
            warn("%s \"%s\": the atlas has no region \"%s\"", where.c_str(),
                 attachment.name.c_str(), attachment.regionName.c_str());
        }
        const float regionWidth = attachment.region ? attachment.region->width : 0.0f;
        const float regionHeight = attachment.region ? attachment.region->height : 0.0f;
        // Only lengths take the load scale; the rotation and the two scale factors mean the same
        // at any size.
        attachment.x = number(entry, "x", 0.0f, where) * scale_;
        attachment.y = number(entry, "y", 0.0f, where) * scale_;
        attachment.rotation = number(entry, "rotation", 0.0f, where);
        attachment.scaleX = number(entry, "scaleX", 1.0f, where);
        attachment.scaleY = number(entry, "scaleY", 1.0f, where);
        // The fallback is the region's unscaled pixel size, so a written size and a default one
        // are both scaled exactly once. At scale 0.5, a region 64 wide gives 32 and a written
        // width of 100 gives 50.
        attachment.width = number(entry, "width", regionWidth, where) * scale_;
        attachment.height = number(entry, "height", regionHeight, where) * scale_;
        skin.attachments.push_back({.slot = slot, .attachment = std::move(attachment)});
    }

    // Does the work common to all key lists; `fill` reads the fields that belong to one kind of
    // key. `duration` is read as well as written and can only grow, so passing one variable
    // through all the timelines of an animation leaves the time of its latest key.
    template <class Key, class Fill>
    std::vector<Key> readKeys(const Value& keys, const std::string& where,
                              std::initializer_list<std::string_view> known, float& duration,
                              Fill fill) {
        std::vector<Key> result;
        for (rapidjson::SizeType i = 0; i < keys.Size(); ++i) {
            if (!keys[i].IsObject()) {
                warn("%s: key %u is not an object", where.c_str(), i);
                continue;
            }
            checkFields(keys[i], known, where + " key " + std::to_string(i));
            Key key;
            // A negative time is raised to 0, so -0.5 is stored as a key at the very start.
            key.time = std::max(0.0f, number(keys[i], "time", 0.0f, where));
            fill(keys[i], key);
            duration = std::max(duration, key.time);
            result.push_back(std::move(key));
        }
        // Keys may stand in any order in the file. The sort has to be stable: two events at 0.5
        // have nothing but their file order to say which comes first.
        std::stable_sort(result.begin(), result.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
        return result;
    }

    void readAnimations(const Value& animations) {
        for (rapidjson::SizeType i = 0; i < animations.Size(); ++i) {
            AnimationData animation;
            animation.name = requiredName(animations[i], "name", "animation " + std::to_string(i));
            if (animation.name.empty()) {
                continue;
            }
            const Value& entry = animations[i];
            const std::string where = "animation \"" + animation.name + "\"";
            checkFields(entry, {"name", "duration", "bones", "slots", "events"}, where);
            float lastKey = 0.0f;
            readBoneTimelines(array(entry, "bones", where), where, animation, lastKey);
            readAttachmentTimelines(array(entry, "slots", where), where, animation, lastKey);
            readEventKeys(array(entry, "events", where), where, animation, lastKey);
            // Read last because lastKey is the fallback: with bone keys up to 1.2 and an event at
            // 1.5, an animation without a "duration" lasts 1.5. A written duration wins, even when
            // it is shorter than the last key, and a negative one becomes 0.
            animation.duration = std::max(0.0f, number(entry, "duration", lastKey, where));
            data_.animations_.push_back(std::move(animation));
        }
    }

    void readBoneTimelines(const Value& timelines, const std::string& where,
                           AnimationData& animation, float& lastKey) {
        for (rapidjson::SizeType i = 0; i < timelines.Size(); ++i) {
            // A timeline whose bone is not found is skipped before its keys are read, so they do
            // not lengthen the animation either.
            const Reference bone = reference(timelines[i], "bone", data_.bones_, where);
            if (bone.index < 0) {
                continue;
            }
            BoneTimeline timeline;
            timeline.bone = bone.index;
            const std::string keysWhere = where + " bone \"" + bone.name + "\"";
            checkFields(timelines[i], {"bone", "rotate", "translate", "scale"}, keysWhere);
            timeline.rotate = readKeys<RotateKey>(
                array(timelines[i], "rotate", keysWhere), keysWhere, {"time", "angle"}, lastKey,
                [&](const Value& v, RotateKey& k) { k.angle = number(v, "angle", 0, keysWhere); });
            // Offsets are lengths and take the load scale. A coordinate left out is 0, which means
            // no offset on that axis.
            timeline.translate =
                readKeys<PairKey>(array(timelines[i], "translate", keysWhere), keysWhere,
                                  {"time", "x", "y"}, lastKey, [&](const Value& v, PairKey& k) {
                                      k.x = number(v, "x", 0.0f, keysWhere) * scale_;
                                      k.y = number(v, "y", 0.0f, keysWhere) * scale_;
                                  });
            // Factors, so the load scale is not applied. A coordinate left out is 1: a key with
            // only "x" set to 2 doubles x and leaves y as in the setup pose.
            timeline.scale =
                readKeys<PairKey>(array(timelines[i], "scale", keysWhere), keysWhere,
                                  {"time", "x", "y"}, lastKey, [&](const Value& v, PairKey& k) {
                                      k.x = number(v, "x", 1.0f, keysWhere);
                                      k.y = number(v, "y", 1.0f, keysWhere);
                                  });
            animation.bones.push_back(std::move(timeline));
        }
    }

    void readAttachmentTimelines(const Value& timelines, const std::string& where,
                                 AnimationData& animation, float& lastKey) {
        for (rapidjson::SizeType i = 0; i < timelines.Size(); ++i) {
            const Reference slot = reference(timelines[i], "slot", data_.slots_, where);
            if (slot.index < 0) {
                continue;
            }
            AttachmentTimeline timeline;
            timeline.slot = slot.index;
            const std::string keysWhere = where + " slot \"" + slot.name + "\"";
            checkFields(timelines[i], {"slot", "attachment"}, keysWhere);
            // The names are not checked against the skins, so a misspelt one gives no log line at
            // load.
            timeline.keys = readKeys<AttachmentKey>(array(timelines[i], "attachment", keysWhere),
                                                    keysWhere, {"time", "name"}, lastKey,
                                                    [&](const Value& v, AttachmentKey& k) {
                                                        k.attachment = text(v, "name", keysWhere);
                                                    });
            animation.attachments.push_back(std::move(timeline));
        }
    }

    void readEventKeys(const Value& keys, const std::string& where, AnimationData& animation,
                       float& lastKey) {
        const std::string keysWhere = where + " events";
        std::vector<EventKey> events = readKeys<EventKey>(
            keys, keysWhere, {"time", "name", "int", "float", "string"}, lastKey,
            [&](const Value& v, EventKey& k) {
                const std::string name = text(v, "name", keysWhere);
                k.event = indexByName(data_.events_, name);
                // Returning here does not drop the key, since readKeys appends it after the call.
                // The negative index marks it for the erase below.
                if (k.event < 0) {
                    warn("%s: unknown event \"%s\"", keysWhere.c_str(), name.c_str());
                    return;
                }
                // The event's own values fill the gaps: if the event has "int" 3, a key without
                // "int" gets 3 and a key with "int" 0 gets 0.
                const EventData& defaults = data_.events_[static_cast<size_t>(k.event)];
                k.intValue = integer(v, "int", defaults.intValue, keysWhere);
                k.floatValue = number(v, "float", defaults.floatValue, keysWhere);
                // text() is given no fallback, so the member test separates a missing string,
                // which takes the default, from an empty one, which replaces it. HasMember needs
                // an object, and readKeys has checked that.
                k.stringValue =
                    v.HasMember("string") ? text(v, "string", keysWhere) : defaults.stringValue;
            });
        // Keeps the rule that each stored key has a valid index into the event list.
        std::erase_if(events, [](const EventKey& key) { return key.event < 0; });
        animation.events = std::move(events);
    }

    SkeletonData& data_;
    float scale_;
};

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json,
                                                        std::shared_ptr<const TextureAtlas> atlas,
                                                        float scale,
                                                        const std::string& sourceName) {
    auto data = std::make_shared<SkeletonData>();
    // The name and the atlas are set before reading starts: the reader's constructor uses the
    // first and readAttachment the second.
    data->sourceName_ = sourceName;
    data->atlas_ = std::move(atlas);
    SkeletonJsonReader reader(*data, scale);
    rapidjson::Document document;
    // read runs only on text that parsed. On failure the partly filled data is released with
    // `data`, so callers see a whole skeleton or none.
    if (!reader.parse(json, document) || !reader.read(document)) {
        return nullptr;
    }
    return data;
}

// Slot and name must both match, so one name can serve several slots. If a skin has the same pair
// twice, the first entry counts.
const RegionAttachment* SkinData::findAttachment(int slot, std::string_view name) const {
    for (const Entry& entry : attachments) {
        if (entry.slot == slot && entry.attachment.name == name) {
            return &entry.attachment;
        }
    }
    return nullptr;
}

// The result points into animations_ and is valid only as long as this SkeletonData, so whoever
// keeps it must also hold the shared pointer.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    return findByName(animations_, name);
}

const SkinData* SkeletonData::findSkin(std::string_view name) const {
    return findByName(skins_, name);
}

// The reader calls this during loading too, when it searches only the bones accepted so far.
int SkeletonData::findBoneIndex(std::string_view name) const {
    return indexByName(bones_, name);
}

int SkeletonData::findSlotIndex(std::string_view name) const {
    return indexByName(slots_, name);
}

}  // namespace engine
