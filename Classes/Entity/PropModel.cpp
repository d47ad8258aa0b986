// Reads one scene prop.
#include "Entity/PropModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills the prop from one row, each column in its own notation: plain integers, texts, percentages
// and one braced list. A missing column gives 0, an empty text or an empty list.
PropModel::PropModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::ITEM_FILE);
    id_ = read.integer("ID");
    setKey(read.text("ItemKey").value_or(""));
    setSceneID(read.integer("Scene"));
    setName(read.text("Name").value_or(""));
    // The column is called "IsUnlock", yet its integer is stored unchanged as the lock type.
    setLockType(read.integer("IsUnlock"));
    setImageFile(read.optionalText("Image").value_or(""));
    setBlockName(read.optionalText("BlockName").value_or(""));
    setAniType(read.integer("AniType"));
    setCollisionType(read.integer("CollisionType"));
    setTriggerAnimation(read.integer("TriggerAnimation"));
    // Whole percentages in the table: 120 is stored as 1.2.
    setStandScale(read.percentage("StandScale"));
    setTouchScale(read.percentage("TouchScale"));
    setTriggerType(read.integer("TriggerType"));
    setAmartureID(read.integer("ArmatureID"));
    setGestureID(read.integer("GestureID"));
    setTipsArmatureID(read.integer("TipsArmatureID"));
    // "{4,9}" gives the ids 4 and 9.
    setSoundID(read.bracedList("SoundID"));
    setSoundTriggerType(read.integer("SoundTriggerType"));
}
