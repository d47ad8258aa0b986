// Reads one decoration.
#include "Entity/DecorationModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Copies one JSON row into the record field by field, with an empty string in place of any text
// the reader does not return.
DecorationModel::DecorationModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::DECORATION_FILE);
    id_ = read.integer("DecorationID");
    setKey(read.text("ItemKey").value_or(""));
    setIndex(read.integer("Index"));
    setName(read.text("Name").value_or(""));
    setClass(read.integer("ClassID"));
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    setUiIcon(read.text("UIIcon").value_or(""));
    setAniIcon(read.text("AniIcon").value_or(""));
    // Goes through percentage, not integer, because the scale is kept as a float.
    setAniScale(read.percentage("AniIconScale"));
}
