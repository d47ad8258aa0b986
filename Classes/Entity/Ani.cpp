// Reading one animation row.
#include "Entity/Ani.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

Ani::Ani(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::ANIMATION_FILE);
    setID(read.integer("ID"));
    setFilePath(read.text("FilePath").value_or(""));
    setFileName(read.text("FileName").value_or(""));
}
