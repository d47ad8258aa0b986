// Reads one wrapping item.
#include "Entity/GiftboxModel.h"

#include "Entity/RecordReader.h"

GiftboxModel::GiftboxModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/GiftBox.json");
    id_ = read.integer("GiftboxID");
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
    if (auto value = read.text("Icon")) {
        setIcon(*value);
    }
    if (auto value = read.text("File1")) {
        setFile1(*value);
    }
    if (auto value = read.optionalText("File2")) {
        setFile2(*value);
    }
    if (auto value = read.optionalText("File3")) {
        setFile3(*value);
    }
    if (auto value = read.optionalText("File4")) {
        setFile4(*value);
    }
}
