// Reads one garment recipe.
#include "Entity/ClothModel.h"

#include "Common/ConfigDataCenter.h"
#include "Common/VexoUtils.h"
#include "Entity/RecordReader.h"
#include "engine/base/Log.h"

ClothModel::ClothModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::CLOTH_FILE);
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    setIcon(read.text("Icon").value_or(""));
    setIconShadow(read.text("IconShadow").value_or(""));
    setLockType(read.integer("LockType"));
    setKey(read.text("Key").value_or(""));
    setPrice(read.integer("Price"));
    setBonus(read.integer("Bonus"));
    setLocationWidget(read.text("LocationWidget").value_or(""));
    setLocationImageName(read.text("LocationImageName").value_or(""));
    setLocation(read.point("LocationPos"));
    // A scaled point: the point text in percent, {80,120} giving (0.8, 1.2).
    const engine::Vec2 scale = read.point("LocationScale");
    setLocationScale({static_cast<float>(scale.x / 100.0), static_cast<float>(scale.y / 100.0)});
    setPreview(read.text("Preview").value_or(""));
    setShadow(read.text("Shadow").value_or(""));
    setUIWidget(read.text("UIWidget").value_or(""));
    setLinePanelName(read.text("LinePanelName").value_or(""));
    setLineDir(read.text("LineDir").value_or(""));
    setLineCount(read.integer("LineCount"));
    setLinePreview(read.text("LinePreview").value_or(""));
    setChipPanelName(read.text("ChipPanelName").value_or(""));
    setChipDir(read.text("ChipDir").value_or(""));
    setChipsCount(read.integer("ChipsCount"));
    setChipPointCount(read.integer("ChipPointCount"));
    setChipPreview(read.text("ChipPreview").value_or(""));
    setChipLine(read.text("ChipLine").value_or(""));
    setButtonStyle(read.integer("ButtonStyle"));
    setButtonNamePrefix(read.text("ButtonNamePrefix").value_or(""));
    setButtonCount(read.integer("ButtonCount"));
    if (auto ids = read.optionalText("ButtonIDs")) {
        engine::logDebug("config", "IDs=%s", ids->c_str());
        buttonIDs_ = vexo::VexoUtils::SplitStringToInt(*ids, ",");
    }
    setIronBlockCount(read.integer("IronBlockCount"));
    setUseIronCutDown(read.integer("UseIronCount"));
    setIronBlockNamePrefix(read.text("IronBlockNamePrefix").value_or(""));
    setDecorationStand(read.integer("DecorationStand"));
    setDecorationBlockCount(read.integer("DecorationBlockCount"));
    setDecorationBlockNamePrefix(read.text("DecorationBlockNamePrefix").value_or(""));
    decorationStar1_ = read.optionalBracedList("DecorationStar1");
    decorationStar2_ = read.optionalBracedList("DecorationStar2");
    decorationStar3_ = read.optionalBracedList("DecorationStar3");
}
