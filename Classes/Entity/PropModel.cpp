// Reads one scene prop.
#include "Entity/PropModel.h"

#include "Entity/RecordReader.h"

PropModel::PropModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Item.json");
    id_ = read.integer("ID");
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setSceneID(read.integer("Scene"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    setLockType(read.integer("IsUnlock"));
    if (auto value = read.optionalText("Image")) {
        setImageFile(*value);
    }
    if (auto value = read.optionalText("BlockName")) {
        setBlockName(*value);
    }
    setAniType(read.integer("AniType"));
    setCollisionType(read.integer("CollisionType"));
    setTriggerAnimation(read.integer("TriggerAnimation"));
    setStandScale(read.percentage("StandScale"));
    setTouchScale(read.percentage("TouchScale"));
    setTriggerType(read.integer("TriggerType"));
    setAmartureID(read.integer("ArmatureID"));
    setGestureID(read.integer("GestureID"));
    setTipsArmatureID(read.integer("TipsArmatureID"));
    setSoundID(read.bracedList("SoundID"));
    setSoundTriggerType(read.integer("SoundTriggerType"));
}
