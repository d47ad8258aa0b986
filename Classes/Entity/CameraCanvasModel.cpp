// Reads one photo backdrop.
#include "Entity/CameraCanvasModel.h"

#include "Entity/RecordReader.h"

CameraCanvasModel::CameraCanvasModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Canvas.json");
    id_ = read.integer("CanvasID");
    if (auto value = read.text("CanvasKey")) {
        setKey(*value);
    }
    setLockType(read.integer("LockType"));
    setPrice(read.integer("Price"));
    if (auto value = read.text("Icon")) {
        setUiIcon(*value);
    }
    if (auto value = read.text("AniFile")) {
        setAniFile(*value);
    }
}
