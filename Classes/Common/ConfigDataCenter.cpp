// The file of each configuration table.
#include "Common/ConfigDataCenter.h"

#include "Common/JsonReader.h"

namespace {

// Maps each configuration table to its fixed file path and leaves the loading and caching to the
// shared JsonReader. The accessors go through openTable and the purge methods through purgeTable.
// The two methods of a table must pass the same path constant, or a purge would miss the document
// its accessor answers. No document is held here: the pointers are borrowed from the reader's
// cache, and the destructor empties that cache through the same reader.
const rapidjson::Document* openTable(const char* path) {
    return JsonReader::getInstance()->open(path);
}

// The reader's own answer is passed on unchanged, so the purge methods add no meaning to the
// result.
bool purgeTable(const char* path) {
    return JsonReader::getInstance()->purge(path);
}

}  // namespace

// purgeAll takes no path, so the request is not limited to the tables named by this class:
// documents that other code opened through the same reader are covered too.
ConfigDataCenter::~ConfigDataCenter() {
    JsonReader::getInstance()->purgeAll();
}

// Nothing is remembered between calls: each one asks the reader again by path. A null answer
// passes straight through, so callers check the pointer before they read from it.
const rapidjson::Document* ConfigDataCenter::sound() const {
    return openTable(SOUND_FILE);
}

const rapidjson::Document* ConfigDataCenter::animation() const {
    return openTable(ANIMATION_FILE);
}

const rapidjson::Document* ConfigDataCenter::message() const {
    return openTable(MESSAGE_FILE);
}

const rapidjson::Document* ConfigDataCenter::item() const {
    return openTable(ITEM_FILE);
}

const rapidjson::Document* ConfigDataCenter::role() const {
    return openTable(ROLE_FILE);
}

// The result is the parsed table of config/Path.json, not the path of a file.
const rapidjson::Document* ConfigDataCenter::path() const {
    return openTable(PATH_FILE);
}

const rapidjson::Document* ConfigDataCenter::fittingRoom() const {
    return openTable(FITTING_ROOM_FILE);
}

const rapidjson::Document* ConfigDataCenter::showcase() const {
    return openTable(SHOWCASE_FILE);
}

const rapidjson::Document* ConfigDataCenter::skins() const {
    return openTable(SKINS_FILE);
}

const rapidjson::Document* ConfigDataCenter::avatar() const {
    return openTable(AVATAR_FILE);
}

// Class table and cloth table are two separate files, so purging one leaves the other cached.
const rapidjson::Document* ConfigDataCenter::clothClass() const {
    return openTable(CLOTH_CLASS_FILE);
}

const rapidjson::Document* ConfigDataCenter::cloth() const {
    return openTable(CLOTH_FILE);
}

const rapidjson::Document* ConfigDataCenter::lines() const {
    return openTable(LINES_FILE);
}

const rapidjson::Document* ConfigDataCenter::chips() const {
    return openTable(CHIPS_FILE);
}

const rapidjson::Document* ConfigDataCenter::material() const {
    return openTable(MATERIAL_FILE);
}

const rapidjson::Document* ConfigDataCenter::fastener() const {
    return openTable(FASTENER_FILE);
}

const rapidjson::Document* ConfigDataCenter::decoration() const {
    return openTable(DECORATION_FILE);
}

const rapidjson::Document* ConfigDataCenter::canvas() const {
    return openTable(CANVAS_FILE);
}

const rapidjson::Document* ConfigDataCenter::giftbox() const {
    return openTable(GIFTBOX_FILE);
}

const rapidjson::Document* ConfigDataCenter::dailyTask() const {
    return openTable(DAILY_TASK_FILE);
}

const rapidjson::Document* ConfigDataCenter::localize() const {
    return openTable(LOCALIZE_FILE);
}

const rapidjson::Document* ConfigDataCenter::loginReward() const {
    return openTable(LOGIN_REWARD_FILE);
}

const rapidjson::Document* ConfigDataCenter::gather() const {
    return openTable(GATHER_FILE);
}

// Hands the reader the same constant as sound(), so exactly that document is dropped. Fetch the
// table again afterwards instead of keeping a pointer from before the call. The other purge
// methods follow the same rule.
bool ConfigDataCenter::purgeSound() {
    return purgeTable(SOUND_FILE);
}

bool ConfigDataCenter::purgeAnimation() {
    return purgeTable(ANIMATION_FILE);
}

bool ConfigDataCenter::purgeMessage() {
    return purgeTable(MESSAGE_FILE);
}

bool ConfigDataCenter::purgeItem() {
    return purgeTable(ITEM_FILE);
}

bool ConfigDataCenter::purgeRole() {
    return purgeTable(ROLE_FILE);
}

bool ConfigDataCenter::purgePath() {
    return purgeTable(PATH_FILE);
}

bool ConfigDataCenter::purgeFittingRoom() {
    return purgeTable(FITTING_ROOM_FILE);
}

bool ConfigDataCenter::purgeShowcase() {
    return purgeTable(SHOWCASE_FILE);
}

bool ConfigDataCenter::purgeSkins() {
    return purgeTable(SKINS_FILE);
}

bool ConfigDataCenter::purgeAvatar() {
    return purgeTable(AVATAR_FILE);
}

bool ConfigDataCenter::purgeClothClass() {
    return purgeTable(CLOTH_CLASS_FILE);
}

bool ConfigDataCenter::purgeCloth() {
    return purgeTable(CLOTH_FILE);
}

bool ConfigDataCenter::purgeLines() {
    return purgeTable(LINES_FILE);
}

bool ConfigDataCenter::purgeChips() {
    return purgeTable(CHIPS_FILE);
}

bool ConfigDataCenter::purgeMaterial() {
    return purgeTable(MATERIAL_FILE);
}

bool ConfigDataCenter::purgeFastener() {
    return purgeTable(FASTENER_FILE);
}

bool ConfigDataCenter::purgeDecoration() {
    return purgeTable(DECORATION_FILE);
}

bool ConfigDataCenter::purgeCanvas() {
    return purgeTable(CANVAS_FILE);
}

bool ConfigDataCenter::purgeGiftbox() {
    return purgeTable(GIFTBOX_FILE);
}

bool ConfigDataCenter::purgeDailyTask() {
    return purgeTable(DAILY_TASK_FILE);
}

bool ConfigDataCenter::purgeLocalize() {
    return purgeTable(LOCALIZE_FILE);
}

bool ConfigDataCenter::purgeLoginReward() {
    return purgeTable(LOGIN_REWARD_FILE);
}

// A new table needs a path constant, an accessor and a purge method that both use that constant,
// as gather() and purgeGather() do with GATHER_FILE.
bool ConfigDataCenter::purgeGather() {
    return purgeTable(GATHER_FILE);
}
