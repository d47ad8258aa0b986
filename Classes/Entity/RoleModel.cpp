// Reads one customer role.
#include "Entity/RoleModel.h"

#include "Entity/RecordReader.h"

RoleModel::RoleModel(const rapidjson::Value& object) {
    const RecordReader read(object, "config/Role.json");
    id_ = read.integer("ID");
    if (auto value = read.text("Name")) {
        setName(*value);
    }
    setRoleType(read.integer("RoleType"));
    if (auto value = read.text("Json")) {
        setJsonFile(*value);
    }
    // "Atals" is spelled so in the table.
    if (auto value = read.text("Atals")) {
        setAtlasFile(*value);
    }
    if (auto value = read.text("SkinName")) {
        setSkinName(*value);
    }
    setSize(read.size("Size"));
    setDefaultActionID(read.integer("DefaultActionID"));
    setClothPos(read.point("ClothPos"));
    setRateStarPos(read.point("RateStarPos"));
    setSelectUIPos(read.point("SelectUIPos"));
    setCheckOutPos1(read.point("CheckOutPos1"));
    setCheckOutPos2(read.point("CheckOutPos2"));
    setSoundIDHappy(read.integer("HappySoundID"));
    // "DispairSoundID" and "DespairSoundID" are two keys with two fields.
    setSoundIDDispair(read.integer("DispairSoundID"));
    setClick1SoundID(read.integer("Click1SoundID"));
    setClick2SoundID(read.integer("Click2SoundID"));
    setComplete1SoundID(read.integer("Complete1SoundID"));
    setComplete2SoundID(read.integer("Complete2SoundID"));
    setComplete3SoundID(read.integer("Complete3SoundID"));
    setHelpSoundID(read.integer("HelpSoundID"));
    setLeaveSoundID(read.integer("LeaveSoundID"));
    setDespairSoundID(read.integer("DespairSoundID"));
    if (auto value = read.text("HeadIcon")) {
        setHeadIcon(*value);
    }
    setLineData(read.optionalBracedTextList("LineData"));
    if (auto value = read.optionalText("ModelConfigCsb")) {
        setModelConfig(*value);
    }
    if (auto value = read.optionalText("ModelBody")) {
        setModelBody(*value);
    }
    if (auto value = read.optionalText("ModelShoes")) {
        setModelShoes(*value);
    }
    if (auto value = read.optionalText("ModelCloth1")) {
        setModelCloth1(*value);
    }
    if (auto value = read.optionalText("ModelCloth2")) {
        setModelCloth2(*value);
    }
    setModelSize(read.optionalBracketList("RoleClothSize"));
}
