// Reads one chalk-line piece.
#include "Entity/LineModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills the piece from one row: absent numbers become 0 and an absent preview stays empty.
LineModel::LineModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::LINES_FILE);
    id_ = read.integer("ClothID");
    setIndex(read.integer("Index"));
    setPreivew(read.text("Preview").value_or(""));
    // "[3,5,3]" gives three dots; "[]" gives one dot numbered 0.
    setDotsList(read.bracketList("Dots"));
}
