// Reads one day's login reward.
#include "Entity/LoginRewardModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Copies one reward row into the model. A row without "BonusType" reads as 0, the coin reward, and
// then only its number says what is paid.
LoginRewardModel::LoginRewardModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::LOGIN_REWARD_FILE);
    id_ = read.integer("LoginRewardID");
    setName(read.text("Name").value_or(""));
    setKey(read.text("ItemKey").value_or(""));
    setBonusType(read.integer("BonusType"));
    setBonusID(read.integer("BonusID"));
    setBonusNumber(read.integer("Number"));
}
