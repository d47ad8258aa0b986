// Reads one fabric.
#include "Entity/MaterialModel.h"

#include "Entity/RecordReader.h"
#include "engine/base/Log.h"

MaterialModel::MaterialModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Material.json");
    id_ = read.integer("ID");
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("SmallIcon")) {
        setSmallIcon(*value);
    }
    if (auto value = read.text("SmallFile")) {
        setSmallFile(*value);
    }
    if (auto value = read.text("BgFile")) {
        setBgFile(*value);
    }
    if (auto value = read.text("ScrollFile")) {
        setScrollFile(*value);
    }
    if (auto value = read.text("MaterialFile")) {
        setMaterialFile(*value);
    }
    if (auto value = read.text("BgFileBig")) {
        setBgFileBig(*value);
    }
    if (auto value = read.text("Key")) {
        setKey(*value);
        engine::logDebug("config", "value[KEY].GetString()=%s", getKey().c_str());
    }
    setPrice(read.integer("Price"));
    setUnitPrice(read.integer("UnitPrice"));
    setLockType(read.integer("LockType"));
}
