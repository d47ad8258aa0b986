// Reads one customer role.
#include "Entity/RoleModel.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills the role from one row, column by column. The skeleton texts are read as they stand, while
// the dressing figure's columns also accept "null" for a role that has none. Absent numbers become
// 0, absent points (0, 0).
RoleModel::RoleModel(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::ROLE_FILE);
    id_ = read.integer("ID");
    setName(read.text("Name").value_or(""));
    // An absent column gives 0, an ordinary tailoring customer.
    setRoleType(read.integer("RoleType"));
    setJsonFile(read.text("Json").value_or(""));
    // "Atals" is spelled so in the table.
    setAtlasFile(read.text("Atals").value_or(""));
    setSkinName(read.text("SkinName").value_or(""));
    // "{120,300}" gives width 120 and height 300; the points below use the same notation for x and
    // y.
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
    setHeadIcon(read.text("HeadIcon").value_or(""));
    // Braces and texts here: "{a,b}" gives "a" and "b", and "null" an empty list.
    setLineData(read.optionalBracedTextList("LineData"));
    setModelConfig(read.optionalText("ModelConfigCsb").value_or(""));
    setModelBody(read.optionalText("ModelBody").value_or(""));
    setModelShoes(read.optionalText("ModelShoes").value_or(""));
    setModelCloth1(read.optionalText("ModelCloth1").value_or(""));
    setModelCloth2(read.optionalText("ModelCloth2").value_or(""));
    // Square brackets, unlike "LineData": the outer characters are dropped and the rest is read as
    // integers, so the order in the table is the order of the measures.
    setModelSize(read.optionalBracketList("RoleClothSize"));
}
