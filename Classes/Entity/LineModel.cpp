// Reads one chalk-line piece.
#include "Entity/LineModel.h"

#include "Entity/RecordReader.h"

LineModel::LineModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Lines.json");
    id_ = read.integer("ClothID");
    setIndex(read.integer("Index"));
    setPreivew(read.text("Preview").value_or(""));
    setDotsList(read.bracketList("Dots"));
}
