// Reads one wrapping item.
#include "Entity/GiftboxModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills a wrapping item from one JSON row, with empty strings for texts the reader does not
// return.
GiftboxModel::GiftboxModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::GIFTBOX_FILE);
    id_ = read.integer("GiftboxID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    setName(read.text("Name").value_or(""));
    setLockType(read.integer("LockType"));
    setKey(read.text("ItemKey").value_or(""));
    setPrice(read.integer("Price"));
    setIcon(read.text("Icon").value_or(""));
    setFile1(read.text("File1").value_or(""));
    // The flap pictures belong to papers and boxes, so these three use optionalText; for an item
    // without them the getters return an empty string.
    setFile2(read.optionalText("File2").value_or(""));
    setFile3(read.optionalText("File3").value_or(""));
    setFile4(read.optionalText("File4").value_or(""));
}
