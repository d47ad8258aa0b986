// The file of each configuration table.
#include "Common/ConfigDataCenter.h"

#include "Common/JsonReader.h"

namespace {

const rapidjson::Document* openTable(const char* path) {
    return JsonReader::getInstance()->open(path);
}

bool purgeTable(const char* path) {
    return JsonReader::getInstance()->purge(path);
}

}  // namespace

ConfigDataCenter::~ConfigDataCenter() {
    JsonReader::getInstance()->purgeAll();
}

const rapidjson::Document* ConfigDataCenter::sound() const {
    return openTable("config/Sound.json");
}

const rapidjson::Document* ConfigDataCenter::animation() const {
    return openTable("config/Ani.json");
}

const rapidjson::Document* ConfigDataCenter::message() const {
    return openTable("config/Message.json");
}

const rapidjson::Document* ConfigDataCenter::item() const {
    return openTable("config/Item.json");
}

const rapidjson::Document* ConfigDataCenter::role() const {
    return openTable("config/Role.json");
}

const rapidjson::Document* ConfigDataCenter::path() const {
    return openTable("config/Path.json");
}

const rapidjson::Document* ConfigDataCenter::fittingRoom() const {
    return openTable("config/FittingRoom.json");
}

const rapidjson::Document* ConfigDataCenter::showcase() const {
    return openTable("config/Showcase.json");
}

const rapidjson::Document* ConfigDataCenter::skins() const {
    return openTable("config/Skins.json");
}

const rapidjson::Document* ConfigDataCenter::avatar() const {
    return openTable("config/Avatar.json");
}

const rapidjson::Document* ConfigDataCenter::clothClass() const {
    return openTable("config/ClothClass.json");
}

const rapidjson::Document* ConfigDataCenter::cloth() const {
    return openTable("config/Cloth.json");
}

const rapidjson::Document* ConfigDataCenter::lines() const {
    return openTable("config/Lines.json");
}

const rapidjson::Document* ConfigDataCenter::chips() const {
    return openTable("config/Chips.json");
}

const rapidjson::Document* ConfigDataCenter::material() const {
    return openTable("config/Material.json");
}

const rapidjson::Document* ConfigDataCenter::fastener() const {
    return openTable("config/Fastener.json");
}

const rapidjson::Document* ConfigDataCenter::decoration() const {
    return openTable("config/Decoration.json");
}

const rapidjson::Document* ConfigDataCenter::canvas() const {
    return openTable("config/Canvas.json");
}

const rapidjson::Document* ConfigDataCenter::giftbox() const {
    return openTable("config/GiftBox.json");
}

const rapidjson::Document* ConfigDataCenter::dailyTask() const {
    return openTable("config/DailyTask.json");
}

const rapidjson::Document* ConfigDataCenter::localize() const {
    return openTable("config/Localize.json");
}

const rapidjson::Document* ConfigDataCenter::loginReward() const {
    return openTable("config/LoginReward.json");
}

const rapidjson::Document* ConfigDataCenter::gather() const {
    return openTable("config/Gather.json");
}

bool ConfigDataCenter::purgeSound() {
    return purgeTable("config/Sound.json");
}

bool ConfigDataCenter::purgeAnimation() {
    return purgeTable("config/Ani.json");
}

bool ConfigDataCenter::purgeMessage() {
    return purgeTable("config/Message.json");
}

bool ConfigDataCenter::purgeItem() {
    return purgeTable("config/Item.json");
}

bool ConfigDataCenter::purgeRole() {
    return purgeTable("config/Role.json");
}

bool ConfigDataCenter::purgePath() {
    return purgeTable("config/Path.json");
}

bool ConfigDataCenter::purgeFittingRoom() {
    return purgeTable("config/FittingRoom.json");
}

bool ConfigDataCenter::purgeShowcase() {
    return purgeTable("config/Showcase.json");
}

bool ConfigDataCenter::purgeSkins() {
    return purgeTable("config/Skins.json");
}

bool ConfigDataCenter::purgeAvatar() {
    return purgeTable("config/Avatar.json");
}

bool ConfigDataCenter::purgeClothClass() {
    return purgeTable("config/ClothClass.json");
}

bool ConfigDataCenter::purgeCloth() {
    return purgeTable("config/Cloth.json");
}

bool ConfigDataCenter::purgeLines() {
    return purgeTable("config/Lines.json");
}

bool ConfigDataCenter::purgeChips() {
    return purgeTable("config/Chips.json");
}

bool ConfigDataCenter::purgeMaterial() {
    return purgeTable("config/Material.json");
}

bool ConfigDataCenter::purgeFastener() {
    return purgeTable("config/Fastener.json");
}

bool ConfigDataCenter::purgeDecoration() {
    return purgeTable("config/Decoration.json");
}

bool ConfigDataCenter::purgeCanvas() {
    return purgeTable("config/Canvas.json");
}

bool ConfigDataCenter::purgeGiftbox() {
    return purgeTable("config/GiftBox.json");
}

bool ConfigDataCenter::purgeDailyTask() {
    return purgeTable("config/DailyTask.json");
}

bool ConfigDataCenter::purgeLocalize() {
    return purgeTable("config/Localize.json");
}

bool ConfigDataCenter::purgeLoginReward() {
    return purgeTable("config/LoginReward.json");
}

bool ConfigDataCenter::purgeGather() {
    return purgeTable("config/Gather.json");
}
