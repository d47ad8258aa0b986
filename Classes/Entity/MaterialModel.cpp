// Reads one fabric.
#include "Entity/MaterialModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"
#include "engine/base/Log.h"

// Fills the fabric from one row; absent texts stay empty and absent numbers become 0. The setters
// called here resolve to this class's overrides, so key, price and lock type land in the fabric's
// own fields.
MaterialModel::MaterialModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::MATERIAL_FILE);
    id_ = read.integer("ID");
    setName(read.text("Name").value_or(""));
    setSmallIcon(read.text("SmallIcon").value_or(""));
    setSmallFile(read.text("SmallFile").value_or(""));
    setBgFile(read.text("BgFile").value_or(""));
    setScrollFile(read.text("ScrollFile").value_or(""));
    setMaterialFile(read.text("MaterialFile").value_or(""));
    setBgFileBig(read.text("BgFileBig").value_or(""));
    // Tested rather than defaulted, so only a key that was really read is logged.
    if (auto value = read.text("Key")) {
        setKey(*value);
        engine::logDebug("config", "value[KEY].GetString()=%s", getKey().c_str());
    }
    setPrice(read.integer("Price"));
    setUnitPrice(read.integer("UnitPrice"));
    setLockType(read.integer("LockType"));
}
