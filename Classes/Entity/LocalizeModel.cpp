// Reads one localised entry.
#include "Entity/LocalizeModel.h"

#include "Entity/RecordReader.h"

LocalizeModel::LocalizeModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Localize.json");
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setClass(read.integer("ClassID"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.optionalText("English")) {
        setEn(*value);
    }
    if (auto value = read.optionalText("Chinese")) {
        setCn(*value);
    }
}
