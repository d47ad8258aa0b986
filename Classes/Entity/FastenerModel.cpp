// Reads one kind of button.
#include "Entity/FastenerModel.h"

#include "Entity/RecordReader.h"

FastenerModel::FastenerModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Fastener.json");
    id_ = read.integer("ID");
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("AniIcon")) {
        setAniIcon(*value);
    }
    setAniIconScale(read.percentage("AniIconScale"));
    if (auto value = read.text("UiIcon")) {
        setUiIcon(*value);
    }
    setUiIconScale(read.percentage("UiIconScale"));
    setHoleCount(read.integer("HoleCount"));
    setHole1Point(read.point("Hole1"));
    setHole2Point(read.point("Hole2"));
    setHole3Point(read.point("Hole3"));
    setHole4Point(read.point("Hole4"));
    setSewingCount(read.integer("SewingCount"));
}
