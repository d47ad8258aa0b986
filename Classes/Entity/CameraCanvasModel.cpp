// Reads one photo backdrop.
#include "Entity/CameraCanvasModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

CameraCanvasModel::CameraCanvasModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::CANVAS_FILE);
    id_ = read.integer("CanvasID");
    setKey(read.text("CanvasKey").value_or(""));
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    setUiIcon(read.text("Icon").value_or(""));
    setAniFile(read.text("AniFile").value_or(""));
}
