// Reads one showcase product.
#include "Entity/ShowcaseModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills one product from a JSON row in a single pass: a reader bound to the showcase file looks up
// each key, and the result goes through the matching setter, except the id, which is written
// straight to the field. A text that is absent becomes "".
ShowcaseModel::ShowcaseModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::SHOWCASE_FILE);
    id_ = read.integer("ID");
    setKey(read.text("Key").value_or(""));
    setNewKey(read.text("New").value_or(""));
    setRewardType(read.integer("Type"));
    setName(read.text("Name").value_or(""));
    setIcon1(read.integer("Icon1"));
    setIcon2(read.integer("Icon2"));
    setLockType(read.integer("GetType"));
    setPrice(read.integer("ClearCost"));
    setUiIcon1(read.text("UiIcon1").value_or(""));
    setUiIcon2(read.text("UiIcon2").value_or(""));
    setAniFileName(read.text("AniFileName").value_or(""));
    setCsbFileName(read.text("CsbAniFileName").value_or(""));
}
