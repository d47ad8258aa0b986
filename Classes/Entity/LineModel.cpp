// Reads one chalk-line piece.
#include "Entity/LineModel.h"

#include "Entity/RecordReader.h"

LineModel::LineModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Lines.json");
    id_ = read.integer("ClothID");
    setIndex(read.integer("Index"));
    if (auto value = read.text("Preview")) {
        setPreivew(*value);
    }
    setDotsList(read.bracketList("Dots"));
}
