// Reads one tidy-room piece.
#include "Entity/FittingRoomModel.h"

#include "Entity/RecordReader.h"

FittingRoomModel::FittingRoomModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/FittingRoom.json");
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    if (auto value = read.text("Icon")) {
        setIcon(*value);
    }
    if (auto value = read.text("File1")) {
        setFile(*value);
    }
}
