// Reads one decoration.
#include "Entity/DecorationModel.h"

#include "Entity/RecordReader.h"

DecorationModel::DecorationModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Decoration.json");
    id_ = read.integer("DecorationID");
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setIndex(read.integer("Index"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    setClass(read.integer("ClassID"));
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    if (auto value = read.text("UIIcon")) {
        setUiIcon(*value);
    }
    if (auto value = read.text("AniIcon")) {
        setAniIcon(*value);
    }
    setAniScale(read.percentage("AniIconScale"));
}
