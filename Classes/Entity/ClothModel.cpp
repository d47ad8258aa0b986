// Reads one garment recipe.
#include "Entity/ClothModel.h"

#include "Common/VexoUtils.h"
#include "Entity/RecordReader.h"
#include "engine/base/Log.h"

ClothModel::ClothModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Cloth.json");
    id_ = read.integer("ID");
    setClass(read.integer("ClassID"));
    setIndex(read.integer("Index"));
    if (auto value = read.text("Icon")) {
        setIcon(*value);
    }
    if (auto value = read.text("IconShadow")) {
        setIconShadow(*value);
    }
    setLockType(read.integer("LockType"));
    if (auto value = read.text("Key")) {
        setKey(*value);
    }
    setPrice(read.integer("Price"));
    setBonus(read.integer("Bonus"));
    if (auto value = read.text("LocationWidget")) {
        setLocationWidget(*value);
    }
    if (auto value = read.text("LocationImageName")) {
        setLocationImageName(*value);
    }
    setLocation(read.point("LocationPos"));
    // A scaled point: the point text in percent, {80,120} giving (0.8, 1.2).
    const engine::Vec2 scale = read.point("LocationScale");
    setLocationScale({static_cast<float>(scale.x / 100.0), static_cast<float>(scale.y / 100.0)});
    if (auto value = read.text("Preview")) {
        setPreview(*value);
    }
    if (auto value = read.text("Shadow")) {
        setShadow(*value);
    }
    if (auto value = read.text("UIWidget")) {
        setUIWidget(*value);
    }
    if (auto value = read.text("LinePanelName")) {
        setLinePanelName(*value);
    }
    if (auto value = read.text("LineDir")) {
        setLineDir(*value);
    }
    setLineCount(read.integer("LineCount"));
    if (auto value = read.text("LinePreview")) {
        setLinePreview(*value);
    }
    if (auto value = read.text("ChipPanelName")) {
        setChipPanelName(*value);
    }
    if (auto value = read.text("ChipDir")) {
        setChipDir(*value);
    }
    setChipsCount(read.integer("ChipsCount"));
    setChipPointCount(read.integer("ChipPointCount"));
    if (auto value = read.text("ChipPreview")) {
        setChipPreview(*value);
    }
    if (auto value = read.text("ChipLine")) {
        setChipLine(*value);
    }
    setButtonStyle(read.integer("ButtonStyle"));
    if (auto value = read.text("ButtonNamePrefix")) {
        setButtonNamePrefix(*value);
    }
    setButtonCount(read.integer("ButtonCount"));
    if (auto ids = read.optionalText("ButtonIDs")) {
        engine::logDebug("config", "IDs=%s", ids->c_str());
        buttonIDs_ = vexo::VexoUtils::SplitStringToInt(*ids, ",");
    }
    setIronBlockCount(read.integer("IronBlockCount"));
    setUseIronCutDown(read.integer("UseIronCount"));
    if (auto value = read.text("IronBlockNamePrefix")) {
        setIronBlockNamePrefix(*value);
    }
    setDecorationStand(read.integer("DecorationStand"));
    setDecorationBlockCount(read.integer("DecorationBlockCount"));
    if (auto value = read.text("DecorationBlockNamePrefix")) {
        setDecorationBlockNamePrefix(*value);
    }
    decorationStar1_ = read.optionalBracedList("DecorationStar1");
    decorationStar2_ = read.optionalBracedList("DecorationStar2");
    decorationStar3_ = read.optionalBracedList("DecorationStar3");
}
