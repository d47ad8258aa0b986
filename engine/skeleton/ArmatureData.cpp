// Reads armature files with RapidJSON.
#include "engine/skeleton/ArmatureData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/skeleton/JsonContentReader.h"
#include "engine/skeleton/NamedItems.h"

namespace engine {
namespace {

// Far above any editor's rate; beyond it a step of one frame plays thousands of frames.
constexpr float MAX_FRAME_RATE = 1000.0f;

// Builds armatures from one parsed file. Bones are read before movements, because a movement
// refers to its bones by name and the names are looked up in the list already built. A bone or
// movement that cannot be used is dropped while the rest is kept, so an index in a log line counts
// file entries and may be higher than the stored index.
class ArmatureJsonReader : public JsonContentReader {
  public:
    explicit ArmatureJsonReader(const std::string& file) : JsonContentReader("armature", file) {}

    std::shared_ptr<ArmatureData> readArmature(const Value& entry, size_t index, float frameRate) {
        auto armature = std::make_shared<ArmatureData>();
        armature->name = requiredName(entry, "name", "armature " + std::to_string(index));
        if (armature->name.empty()) {
            return nullptr;
        }
        armature->file = file();
        armature->frameRate = frameRate;
        const std::string where = "armature \"" + armature->name + "\"";
        checkFields(entry, {"name", "bones", "movements"}, where);
        const Value& bones = array(entry, "bones", where);
        for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
            readBone(bones[i], where + " bone " + std::to_string(i), *armature);
        }
        const Value& movements = array(entry, "movements", where);
        for (rapidjson::SizeType i = 0; i < movements.Size(); ++i) {
            readMovement(movements[i], where + " movement " + std::to_string(i), *armature);
        }
        return armature;
    }

  private:
    void readBone(const Value& entry, const std::string& where, ArmatureData& armature) {
        ArmatureBoneData bone;
        // armature.bones holds just the bones stored so far, and the new one joins at the end.
        // Armature::updatePose depends on such an order, since it needs a parent's index to be
        // lower than its child's.
        if (!readBoneSetup(entry, where,
                           {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "z",
                            "displays", "display"},
                           armature.bones, 1.0f, bone)) {
            return;
        }
        bone.z = integer(entry, "z", 0, where);
        const Value& displays = array(entry, "displays", where);
        for (rapidjson::SizeType i = 0; i < displays.Size(); ++i) {
            if (displays[i].IsString()) {
                bone.displays.emplace_back(displays[i].GetString());
            } else {
                warn("bone \"%s\": display %u is not a string", bone.name.c_str(), i);
                // An empty name keeps later indices in place: with "a", 5, "b" in the file,
                // display 2 is still "b". Drawing skips the empty one.
                bone.displays.emplace_back();
            }
        }
        // With no display stated the bone shows its first one, or none (-1) when the list is
        // empty.
        bone.display = integer(entry, "display", bone.displays.empty() ? -1 : 0, where);
        armature.bones.push_back(std::move(bone));
    }

    void readMovement(const Value& entry, const std::string& where, ArmatureData& armature) {
        MovementData movement;
        movement.name = requiredName(entry, "name", where);
        if (movement.name.empty()) {
            return;
        }
        const std::string named = "movement \"" + movement.name + "\"";
        checkFields(entry, {"name", "duration", "loop", "bones"}, named);
        movement.loop = flag(entry, "loop", false, named);
        int lastFrame = 0;
        const Value& bones = array(entry, "bones", named);
        for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
            const Reference boneName = reference(bones[i], "bone", armature.bones, named);
            // A timeline whose bone is not found is left out with its events, and its keys do not
            // count towards the default duration.
            if (boneName.index < 0) {
                continue;
            }
            MovementBoneData timeline;
            timeline.bone = boneName.index;
            const ArmatureBoneData& bone = armature.bones[static_cast<size_t>(timeline.bone)];
            const std::string keysWhere = named + " bone \"" + boneName.name + "\"";
            checkFields(bones[i], {"bone", "frames"}, keysWhere);
            const Value& frames = array(bones[i], "frames", keysWhere);
            for (rapidjson::SizeType j = 0; j < frames.Size(); ++j) {
                if (!frames[j].IsObject()) {
                    warn("%s: frame %u is not an object", keysWhere.c_str(), j);
                    continue;
                }
                checkFields(frames[j],
                            {"frame", "x", "y", "rotation", "scaleX", "scaleY", "display", "event"},
                            keysWhere + " frame " + std::to_string(j));
                ArmatureKeyframe key;
                key.frame = std::max(0, integer(frames[j], "frame", 0, keysWhere));
                // Missing values default to the setup pose, since poseOf adds offsets and
                // multiplies scales. They are not carried over from the key before: x 10 at frame
                // 0 and no x at frame 20 moves back to an offset of 0.
                key.x = number(frames[j], "x", 0.0f, keysWhere);
                key.y = number(frames[j], "y", 0.0f, keysWhere);
                key.rotation = number(frames[j], "rotation", 0.0f, keysWhere);
                key.scaleX = number(frames[j], "scaleX", 1.0f, keysWhere);
                key.scaleY = number(frames[j], "scaleY", 1.0f, keysWhere);
                // Falls back to the bone's setup display, not to that of the previous key.
                key.display = integer(frames[j], "display", bone.display, keysWhere);
                const std::string event = text(frames[j], "event", keysWhere);
                if (!event.empty()) {
                    movement.events.push_back(
                        {.frame = key.frame, .bone = timeline.bone, .name = event});
                }
                lastFrame = std::max(lastFrame, key.frame);
                timeline.frames.push_back(key);
            }
            // poseOf stops at the first key past the play head, so keys must be in frame order. On
            // a shared frame the key written later in the file stays later and wins.
            std::stable_sort(timeline.frames.begin(), timeline.frames.end(),
                             [](const auto& a, const auto& b) { return a.frame < b.frame; });
            movement.bones.push_back(std::move(timeline));
        }
        // Events were gathered bone by bone, but fireFrameEvents walks them with a single cursor
        // that stops at the first later frame, so they need frame order across bones. Events on
        // one frame keep the order in which they were read.
        std::stable_sort(movement.events.begin(), movement.events.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
        // The default is the last key of any bone: timelines ending at 12 and 30 give 30. A stated
        // duration of 20 wins over that, and events well past frame 20 are then not reached.
        movement.duration = std::max(0, integer(entry, "duration", lastFrame, named));
        armature.movements.push_back(std::move(movement));
    }
};

}  // namespace

int ArmatureData::findMovementIndex(std::string_view name) const {
    return indexByName(movements, name);
}

int ArmatureData::findBoneIndex(std::string_view name) const {
    return indexByName(bones, name);
}

// The armatures hold their own copies of the strings, so they can outlive the JSON document, which
// is local to this call.
std::vector<std::shared_ptr<const ArmatureData>> parseArmatureFile(std::string_view json,
                                                                   const std::string& file) {
    std::vector<std::shared_ptr<const ArmatureData>> result;
    ArmatureJsonReader reader(file);
    rapidjson::Document document;
    if (!reader.parse(json, document)) {
        return result;
    }
    // Looking up members on a value that is not an object would trip a RapidJSON assertion, so
    // this comes before the field reads.
    if (!document.IsObject()) {
        reader.warn("the top level is not an object");
        return result;
    }
    reader.checkFields(document, {"frameRate", "armatures"}, "the file");
    float frameRate = reader.number(document, "frameRate", 60.0f, "the file");
    // Written as a negation so that a NaN, which fails the comparisons, is refused too. The play
    // head moves by dt times this rate, so 0 would freeze it.
    if (!(frameRate > 0.0f && frameRate <= MAX_FRAME_RATE)) {
        reader.warn("\"frameRate\" must be above 0 and at most %g; 60 is used",
                    static_cast<double>(MAX_FRAME_RATE));
        frameRate = 60.0f;
    }
    const rapidjson::Value& armatures = reader.array(document, "armatures", "the file");
    for (rapidjson::SizeType i = 0; i < armatures.Size(); ++i) {
        if (auto armature = reader.readArmature(armatures[i], i, frameRate)) {
            result.push_back(std::move(armature));
        }
    }
    // Also reached when the list had entries but each was dropped for lack of a name.
    if (result.empty()) {
        reader.warn("holds no armature");
    }
    return result;
}

}  // namespace engine
