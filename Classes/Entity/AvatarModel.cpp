// Reads one avatar item.
#include "Entity/AvatarModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

AvatarModel::AvatarModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::AVATAR_FILE);
    id_ = read.integer("AvatarID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    setName(read.text("Name").value_or(""));
    setLockType(read.integer("LockType"));
    setKey(read.text("ItemKey").value_or(""));
    setPrice(read.integer("Price"));
    setUiIcon(read.text("UIIcon").value_or(""));
    setAniIcon(read.text("AniIcon").value_or(""));
}
