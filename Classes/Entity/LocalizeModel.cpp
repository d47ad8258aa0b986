// Reads one localised entry.
#include "Entity/LocalizeModel.h"

#include "Entity/RecordReader.h"

LocalizeModel::LocalizeModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Localize.json");
    setKey(read.text("ItemKey").value_or(""));
    setClass(read.integer("ClassID"));
    setName(read.text("Name").value_or(""));
    setEn(read.optionalText("English").value_or(""));
    setCn(read.optionalText("Chinese").value_or(""));
}
