// Reads one shop skin.
#include "Entity/SkinModel.h"

#include "Entity/RecordReader.h"

SkinModel::SkinModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Skins.json");
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    if (auto value = read.text("Icon")) {
        icon = *value;
    }
    if (auto value = read.text("File1")) {
        file = *value;
    }
}
