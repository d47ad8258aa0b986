// Reads one garment category.
#include "Entity/ClothClass.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

ClothClass::ClothClass(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::CLOTH_CLASS_FILE);
    id_ = read.integer("ID");
    setName(read.text("Name").value_or(""));
    setIcon(read.text("Icon").value_or(""));
    setClothType(read.integer("ClothType"));
    setClothZOrder(read.integer("ZOrder"));
}
