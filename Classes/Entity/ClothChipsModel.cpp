// Reads one cut piece.
#include "Entity/ClothChipsModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

ClothChipsModel::ClothChipsModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::CHIPS_FILE);
    id_ = read.integer("ClothID");
    setIndex(read.integer("Index"));
    setPreivew(read.text("Preview").value_or(""));
    setDotsList(read.bracketList("Dots"));
    setMoveDir(read.integer("MoveDir"));
}
