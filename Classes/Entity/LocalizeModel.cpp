// Reads one localised entry.
#include "Entity/LocalizeModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills the entry from one row. Only the two language texts treat the text "null" as absent; the
// key and name keep it literally.
LocalizeModel::LocalizeModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::LOCALIZE_FILE);
    setKey(read.text("ItemKey").value_or(""));
    setClass(read.integer("ClassID"));
    setName(read.text("Name").value_or(""));
    setEn(read.optionalText("English").value_or(""));
    setCn(read.optionalText("Chinese").value_or(""));
}
