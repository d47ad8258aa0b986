// Reads one showcase product.
#include "Entity/ShowcaseModel.h"

#include "Entity/RecordReader.h"

ShowcaseModel::ShowcaseModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Showcase.json");
    id_ = read.integer("ID");
    if (auto value = read.text("Key")) {
        setKey(*value);
    }
    if (auto value = read.text("New")) {
        setNewKey(*value);
    }
    setRewardType(read.integer("Type"));
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    setIcon1(read.integer("Icon1"));
    setIcon2(read.integer("Icon2"));
    setLockType(read.integer("GetType"));
    setPrice(read.integer("ClearCost"));
    if (auto value = read.text("UiIcon1")) {
        setUiIcon1(*value);
    }
    if (auto value = read.text("UiIcon2")) {
        setUiIcon2(*value);
    }
    if (auto value = read.text("AniFileName")) {
        setAniFileName(*value);
    }
    if (auto value = read.text("CsbAniFileName")) {
        setCsbFileName(*value);
    }
}
