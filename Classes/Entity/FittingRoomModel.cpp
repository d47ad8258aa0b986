// Reads one tidy-room piece.
#include "Entity/FittingRoomModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Turns one JSON row into a tidy-room record, storing the id directly and the rest through
// setters, with an empty string for any text the reader does not return.
FittingRoomModel::FittingRoomModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::FITTING_ROOM_FILE);
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    setName(read.text("Name").value_or(""));
    setKey(read.text("ItemKey").value_or(""));
    setIcon(read.text("Icon").value_or(""));
    setFile(read.text("File1").value_or(""));
}
