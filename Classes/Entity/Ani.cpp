// Reading one animation row.
#include "Entity/Ani.h"

#include "Entity/RecordReader.h"

Ani::Ani(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Ani.json");
    setID(read.integer("ID"));
    setFilePath(read.text("FilePath").value_or(""));
    setFileName(read.text("FileName").value_or(""));
}
