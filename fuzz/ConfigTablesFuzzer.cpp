// The configuration tables and their records: the bytes are one table (picked by their length),
// read through the game's document cache and built row by row into that table's records.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Common/ConfigDataCenter.h"
#include "Common/JsonReader.h"
#include "Common/Message.h"
#include "Common/MessageList.h"
#include "Entity/Ani.h"
#include "Entity/AniList.h"
#include "Entity/AvatarModel.h"
#include "Entity/CameraCanvasModel.h"
#include "Entity/ClothChipsModel.h"
#include "Entity/ClothClass.h"
#include "Entity/ClothModel.h"
#include "Entity/DecorationModel.h"
#include "Entity/FastenerModel.h"
#include "Entity/FittingRoomModel.h"
#include "Entity/GiftboxModel.h"
#include "Entity/LineModel.h"
#include "Entity/LocalizeModel.h"
#include "Entity/LoginRewardModel.h"
#include "Entity/MaterialModel.h"
#include "Entity/PropModel.h"
#include "Entity/RecordReader.h"
#include "Entity/RoleModel.h"
#include "Entity/ShowcaseModel.h"
#include "Entity/SkinModel.h"
#include "Entity/Sound.h"
#include "Entity/SoundList.h"
#include "Entity/TaskModel.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Pairs a table's file name with the function that reads it; the entry point picks a pair by input
// length, stores the bytes under that name and runs the function. The readers open the file
// through JsonReader, which keeps documents between calls, so the entry is purged before reading
// to get the new bytes and again afterwards so that none stay behind. Most tables build one record
// per row, some also rebuild their list, and two read just the id column.
struct Table {
    const char* file;
    // Builds every record of the table's rows (and its list, where it has one).
    std::function<void(const char* file)> read;
};

template <class Record>
void records(const char* file) {
    // The record is dropped as soon as it is built: its constructor does the reading that is being
    // exercised. A type used here therefore needs a constructor that takes a row.
    RecordReader::forEachRow(JsonReader::getInstance()->open(file), file,
                             [](const rapidjson::Value& row) { Record record(row); });
}

// Tables read by their id column alone.
void ids(const char* file) {
    // The id is read and thrown away; `file` is captured because the row reader takes it along
    // with the row.
    RecordReader::forEachRow(
        JsonReader::getInstance()->open(file), file,
        [file](const rapidjson::Value& row) { RecordReader(row, file).integer("ID"); });
}

// Position matters: adding, removing or moving an entry changes which table a saved input of a
// given length reaches.
const Table TABLES[] = {
    {ConfigDataCenter::SOUND_FILE,
     [](const char* file) {
         records<Sound>(file);
         // The list is a single shared instance, so the one built from an earlier input has to go
         // before getInstance can build another from this file.
         SoundList::destroyInstanceForTests();
         SoundList::getInstance();
     }},
    {ConfigDataCenter::ANIMATION_FILE,
     [](const char* file) {
         records<Ani>(file);
         AniList::destroyInstanceForTests();
         AniList::getInstance();
     }},
    {ConfigDataCenter::MESSAGE_FILE,
     [](const char* file) {
         records<Message>(file);
         MessageList::destroyInstanceForTests();
         MessageList::getInstance();
     }},
    {ConfigDataCenter::ITEM_FILE, records<PropModel>},
    {ConfigDataCenter::ROLE_FILE, records<RoleModel>},
    {ConfigDataCenter::PATH_FILE, ids},
    {ConfigDataCenter::FITTING_ROOM_FILE, records<FittingRoomModel>},
    {ConfigDataCenter::SHOWCASE_FILE, records<ShowcaseModel>},
    {ConfigDataCenter::SKINS_FILE, records<SkinModel>},
    {ConfigDataCenter::AVATAR_FILE, records<AvatarModel>},
    {ConfigDataCenter::CLOTH_CLASS_FILE, records<ClothClass>},
    {ConfigDataCenter::CLOTH_FILE, records<ClothModel>},
    {ConfigDataCenter::LINES_FILE, records<LineModel>},
    {ConfigDataCenter::CHIPS_FILE, records<ClothChipsModel>},
    {ConfigDataCenter::MATERIAL_FILE, records<MaterialModel>},
    {ConfigDataCenter::FASTENER_FILE, records<FastenerModel>},
    {ConfigDataCenter::DECORATION_FILE, records<DecorationModel>},
    {ConfigDataCenter::CANVAS_FILE, records<CameraCanvasModel>},
    {ConfigDataCenter::GIFTBOX_FILE, records<GiftboxModel>},
    {ConfigDataCenter::DAILY_TASK_FILE, records<TaskModel>},
    {ConfigDataCenter::LOCALIZE_FILE, records<LocalizeModel>},
    {ConfigDataCenter::LOGIN_REWARD_FILE, records<LoginRewardModel>},
    {ConfigDataCenter::GATHER_FILE, ids},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    // With 23 entries, an input of 25 bytes gives index 2, the message table, and an empty input
    // gives index 0, the sound table.
    const Table& table = TABLES[size % std::size(TABLES)];
    velunor::fuzz::writeScratchFile(table.file,
                                    std::string_view(reinterpret_cast<const char*>(data), size));
    JsonReader::getInstance()->purge(table.file);
    table.read(table.file);
    JsonReader::getInstance()->purge(table.file);
    return 0;
}
