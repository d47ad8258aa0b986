// Reads one garment category.
#include "Entity/ClothClass.h"

#include "Entity/RecordReader.h"

ClothClass::ClothClass(const rapidjson::Value& object) {
    const RecordReader read(object, "config/ClothClass.json");
    id_ = read.integer("ID");
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    if (auto value = read.text("Icon")) {
        setIcon(*value);
    }
    setClothType(read.integer("ClothType"));
    setClothZOrder(read.integer("ZOrder"));
}
