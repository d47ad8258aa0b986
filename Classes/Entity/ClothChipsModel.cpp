// Reads one cut piece.
#include "Entity/ClothChipsModel.h"

#include "Entity/RecordReader.h"

ClothChipsModel::ClothChipsModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Chips.json");
    id_ = read.integer("ClothID");
    setIndex(read.integer("Index"));
    if (auto value = read.text("Preview")) {
        setPreivew(*value);
    }
    setDotsList(read.bracketList("Dots"));
    setMoveDir(read.integer("MoveDir"));
}
