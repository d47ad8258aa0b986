// Reads one kind of button.
#include "Entity/FastenerModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills a button record from one JSON row; texts the reader does not return become empty strings.
FastenerModel::FastenerModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::FASTENER_FILE);
    id_ = read.integer("ID");
    setName(read.text("Name").value_or(""));
    setAniIcon(read.text("AniIcon").value_or(""));
    setAniIconScale(read.percentage("AniIconScale"));
    setUiIcon(read.text("UiIcon").value_or(""));
    setUiIconScale(read.percentage("UiIconScale"));
    setHoleCount(read.integer("HoleCount"));
    // All four points are read whatever the hole count says. With HoleCount 0 (two holes) the
    // third and fourth are still stored, so check the count before using them.
    setHole1Point(read.point("Hole1"));
    setHole2Point(read.point("Hole2"));
    setHole3Point(read.point("Hole3"));
    setHole4Point(read.point("Hole4"));
    setSewingCount(read.integer("SewingCount"));
}
