// Reads one avatar item.
#include "Entity/AvatarModel.h"

#include "Entity/RecordReader.h"

AvatarModel::AvatarModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Avatar.json");
    id_ = read.integer("AvatarID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    setLockType(read.integer("LockType"));
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setPrice(read.integer("Price"));
    if (auto value = read.text("UIIcon")) {
        setUiIcon(*value);
    }
    if (auto value = read.text("AniIcon")) {
        setAniIcon(*value);
    }
}
