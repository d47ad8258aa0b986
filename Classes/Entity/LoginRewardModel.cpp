// Reads one day's login reward.
#include "Entity/LoginRewardModel.h"

#include "Entity/RecordReader.h"

LoginRewardModel::LoginRewardModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/LoginReward.json");
    id_ = read.integer("LoginRewardID");
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("ItemKey")) {
        setKey(*value);
    }
    setBonusType(read.integer("BonusType"));
    setBonusID(read.integer("BonusID"));
    setBonusNumber(read.integer("Number"));
}
