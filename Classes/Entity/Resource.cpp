// Reading one resource record.
#include "Entity/Resource.h"

#include "Entity/RecordReader.h"

// Fills a resource from one row, with 0 or empty text for absent columns.
Resource::Resource(const rapidjson::Value& object) {
    // This label stands where warnings otherwise name a table file.
    const RecordReader read(object, "resource record");
    id_ = read.integer("ID");
    name_ = read.text("Name").value_or("");
    dir_ = read.text("Dir").value_or("");
    file_ = read.optionalText("File").value_or("");
    scene_ = read.integer("Scene");
}
