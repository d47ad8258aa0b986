// Reads one shop skin.
#include "Entity/SkinModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Copies one skin row into the model through a reader bound to the skins file. The shared values
// go through setters, the two picture paths straight into public fields.
SkinModel::SkinModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::SKINS_FILE);
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    setName(read.text("Name").value_or(""));
    setKey(read.text("ItemKey").value_or(""));
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    icon = read.text("Icon").value_or("");
    file = read.text("File1").value_or("");
}
