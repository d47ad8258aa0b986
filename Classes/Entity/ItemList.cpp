// Loads the item tables once and answers the screens' lookups.
#include "Entity/ItemList.h"

#include <algorithm>
#include <functional>

#include "Common/ConfigDataCenter.h"
#include "Common/GTools.h"
#include "Entity/RecordReader.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Builds the whole item catalogue in the constructor and then answers lookups from memory. Each
// table passes through forEachRecord, which makes one record per row, into a vector (loadList) or
// a map with unique keys. The public lookups are thin calls to shared templates: findInMap for the
// maps, and allOf, filterOf, firstOf and sortedWhere for the vectors, all returning pointers the
// catalogue still owns. Showcase slots and login-reward state are not held in memory: each call
// reads or writes the key-value store.
constexpr int LOGIN_REWARD_DAYS = 7;
// One day: 24 * 60 * 60 seconds. It is a long long to match the 64-bit time difference it is
// compared with.
constexpr long long SECONDS_BETWEEN_LOGIN_REWARDS = 86400;

// Slot 3 gives "ShowCase_Product_Pos_3". Reading and writing both build the key here, so they
// cannot drift apart; a changed prefix would leave slots already saved on a device unread.
std::string showcaseSlotKey(int slot) {
    return ItemList::SHOWCASE_SLOT_KEY_PREFIX + std::to_string(slot);
}

// Builds a record of each row of a table and hands it to add.
template <class Record>
void forEachRecord(const rapidjson::Document* document, const char* file,
                   const std::function<void(std::unique_ptr<Record>)>& add) {
    // The callback is captured by reference, which relies on the rows being handled before
    // forEachRow returns.
    RecordReader::forEachRow(document, file, [&add](const rapidjson::Value& row) {
        add(std::make_unique<Record>(row));
    });
}

// Keeps every record in file order, including those with a repeated id. Tables whose rows share an
// id, such as the pieces of a garment, need this and not loadMapByID.
template <class Record>
void loadList(const rapidjson::Document* document, const char* file,
              std::vector<std::unique_ptr<Record>>& list) {
    forEachRecord<Record>(document, file, [&list](std::unique_ptr<Record> record) {
        // The vector may move its unique_ptrs as it grows, but the records stay at their
        // addresses, so pointers given out later do not depend on the vector's own storage.
        list.push_back(std::move(record));
    });
}

// The first record of an id wins; later ones are dropped.
template <class Record>
void loadMapByID(const rapidjson::Document* document, const char* file,
                 std::map<int, std::unique_ptr<Record>>& map) {
    forEachRecord<Record>(document, file, [&map](std::unique_ptr<Record> record) {
        const int id = record->getID();
        // When the id is already present, try_emplace leaves the record unmoved, and it is
        // destroyed with the lambda's parameter. Rows with ids 1, 2, 1 therefore leave two
        // records, the first and the second.
        map.try_emplace(id, std::move(record));
    });
}

// Record appears only in the return type, so callers have to name it: findInMap<PropModel>(items_,
// id). A missing key gives null and adds nothing to the map.
template <class Record, class Map, class Key>
Record* findInMap(const Map& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

// Returns a new vector of borrowed pointers in file order; the caller may reorder it freely
// without disturbing the catalogue.
template <class Record>
std::vector<Record*> allOf(const std::vector<std::unique_ptr<Record>>& list) {
    std::vector<Record*> result;
    result.reserve(list.size());
    for (const auto& record : list) {
        result.push_back(record.get());
    }
    return result;
}

// Matches keep their file order, and no match gives an empty vector.
template <class Record, class Predicate>
std::vector<Record*> filterOf(const std::vector<std::unique_ptr<Record>>& list,
                              Predicate predicate) {
    std::vector<Record*> result;
    for (const auto& record : list) {
        if (predicate(*record)) {
            result.push_back(record.get());
        }
    }
    return result;
}

// Scans from the front and stops at the first match, so with duplicates the earliest row wins. The
// cost grows with the table's length.
template <class Record, class Predicate>
Record* firstOf(const std::vector<std::unique_ptr<Record>>& list, Predicate predicate) {
    for (const auto& record : list) {
        if (predicate(*record)) {
            return record.get();
        }
    }
    return nullptr;
}

// The records of one class (or of one garment for the pieces), sorted with order.
template <class Record>
std::vector<Record*> sortedWhere(const std::vector<std::unique_ptr<Record>>& list,
                                 const std::function<bool(const Record&)>& predicate,
                                 bool (*order)(const BaseModel*, const BaseModel*)) {
    std::vector<Record*> result = filterOf(list, predicate);
    // std::sort is not stable: records that the order function treats as equal may come out in a
    // different order than in the file.
    std::sort(result.begin(), result.end(),
              [order](const Record* a, const Record* b) { return order(a, b); });
    return result;
}

template <class Record>
std::vector<Record*> ofClassByIndex(const std::vector<std::unique_ptr<Record>>& list, int classID) {
    // Record is named explicitly because it could not be deduced from a lambda for the
    // std::function parameter.
    return sortedWhere<Record>(
        list, [classID](const Record& record) { return record.getClass() == classID; },
        mySortByIndex);
}

// Same selection as ofClassByIndex, but ordered by id, for the skins and avatars.
template <class Record>
std::vector<Record*> ofClassByID(const std::vector<std::unique_ptr<Record>>& list, int classID) {
    return sortedWhere<Record>(
        list, [classID](const Record& record) { return record.getClass() == classID; }, mySortByID);
}

template <class Record>
Record* withID(const std::vector<std::unique_ptr<Record>>& list, int id) {
    return firstOf(list, [id](const Record& record) { return record.getID() == id; });
}

// Compares the whole key exactly, including upper and lower case.
template <class Record>
Record* withKey(const std::vector<std::unique_ptr<Record>>& list, const std::string& key) {
    return firstOf(list, [&key](const Record& record) { return record.getKey() == key; });
}

}  // namespace

// The record type is deduced from the destination, so passing skins_ builds SkinModel objects.
// When adding a table, keep document, file name and container matched: the compiler checks only
// the container's type, not that the document belongs to it.
ItemList::ItemList() {
    const ConfigDataCenter* config = ConfigDataCenter::getInstance();
    loadMapByID(config->item(), ConfigDataCenter::ITEM_FILE, items_);
    loadMapByID(config->role(), ConfigDataCenter::ROLE_FILE, roles_);
    loadList(config->fittingRoom(), ConfigDataCenter::FITTING_ROOM_FILE, fittingRooms_);
    loadList(config->showcase(), ConfigDataCenter::SHOWCASE_FILE, showcases_);
    loadList(config->skins(), ConfigDataCenter::SKINS_FILE, skins_);
    loadList(config->avatar(), ConfigDataCenter::AVATAR_FILE, avatars_);
    loadMapByID(config->clothClass(), ConfigDataCenter::CLOTH_CLASS_FILE, clothClasses_);
    loadList(config->cloth(), ConfigDataCenter::CLOTH_FILE, clothes_);
    loadList(config->material(), ConfigDataCenter::MATERIAL_FILE, materials_);
    loadList(config->chips(), ConfigDataCenter::CHIPS_FILE, chips_);
    loadList(config->lines(), ConfigDataCenter::LINES_FILE, lines_);
    loadMapByID(config->fastener(), ConfigDataCenter::FASTENER_FILE, fasteners_);
    loadList(config->decoration(), ConfigDataCenter::DECORATION_FILE, decorations_);
    loadList(config->canvas(), ConfigDataCenter::CANVAS_FILE, canvases_);
    loadList(config->giftbox(), ConfigDataCenter::GIFTBOX_FILE, giftboxes_);
    loadList(config->dailyTask(), ConfigDataCenter::DAILY_TASK_FILE, tasks_);
    // The localised texts are found by their key; the first record of a key wins.
    forEachRecord<LocalizeModel>(config->localize(), ConfigDataCenter::LOCALIZE_FILE,
                                 [this](std::unique_ptr<LocalizeModel> record) {
                                     // loadMapByID does not fit here, since it files records under
                                     // their integer id and this map is keyed by text.
                                     const std::string key = record->getKey();
                                     localizes_.try_emplace(key, std::move(record));
                                 });
    loadList(config->loginReward(), ConfigDataCenter::LOGIN_REWARD_FILE, loginRewards_);
}

PropModel* ItemList::getItemByID(int id) const {
    return findInMap<PropModel>(items_, id);
}

RoleModel* ItemList::getRoleByID(int id) const {
    return findInMap<RoleModel>(roles_, id);
}

std::vector<FittingRoomModel*> ItemList::getFittingRoomByClass(int classID) const {
    return ofClassByIndex(fittingRooms_, classID);
}

FittingRoomModel* ItemList::getFittingRoomByID(int id) const {
    return withID(fittingRooms_, id);
}

std::vector<ShowcaseModel*> ItemList::getShowcaseModels() const {
    return allOf(showcases_);
}

ShowcaseModel* ItemList::getShowcaseModelById(int id) const {
    return withID(showcases_, id);
}

// Matches the reward type, not the class that most other group lookups use, and does not sort.
std::vector<ShowcaseModel*> ItemList::getShowcaseModelsByType(int type) const {
    return filterOf(showcases_,
                    [type](const ShowcaseModel& record) { return record.getRewardType() == type; });
}

std::vector<ShowcaseModel*> ItemList::getShowcaseModelsByUnlockType(int value) const {
    return filterOf(showcases_, [value](const ShowcaseModel& record) {
        return record.getUnlockType() == value;
    });
}

// Neither number is checked against the showcase table. Storing product 0 makes the slot read like
// one that was never set.
void ItemList::setShowcaseProduct(int slot, int productId) {
    engine::KeyValueStore::getInstance()->setIntegerForKey(showcaseSlotKey(slot), productId);
}

int ItemList::getShowcaseProduct(int slot) const {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(showcaseSlotKey(slot), 0);
}

std::vector<SkinModel*> ItemList::getSkins() const {
    return allOf(skins_);
}

std::vector<SkinModel*> ItemList::getSkinModelsByClass(int classID) const {
    return ofClassByID(skins_, classID);
}

SkinModel* ItemList::getSkinModelByID(int id) const {
    return withID(skins_, id);
}

SkinModel* ItemList::getSkinModelByKey(const std::string& key) const {
    return withKey(skins_, key);
}

std::vector<AvatarModel*> ItemList::getAvatars() const {
    return allOf(avatars_);
}

std::vector<AvatarModel*> ItemList::getAvatarByClass(int classID) const {
    return ofClassByID(avatars_, classID);
}

AvatarModel* ItemList::getAvatarByID(int id) const {
    return withID(avatars_, id);
}

AvatarModel* ItemList::getAvatarByKey(const std::string& key) const {
    return withKey(avatars_, key);
}

ClothClass* ItemList::getClothClassByID(int id) const {
    return findInMap<ClothClass>(clothClasses_, id);
}

ClothModel* ItemList::getClothByID(int id) const {
    return withID(clothes_, id);
}

std::vector<ClothModel*> ItemList::getClothItemsByClass(int classID) const {
    return ofClassByIndex(clothes_, classID);
}

std::vector<ClothModel*> ItemList::getClothes() const {
    return allOf(clothes_);
}

std::vector<MaterialModel*> ItemList::getMaterialModels() const {
    return allOf(materials_);
}

MaterialModel* ItemList::getMaterialModeById(int id) const {
    return withID(materials_, id);
}

// A line record's id is the id of its garment, so several rows can share it. That is why this
// filters the list, where withID would give just the first piece.
std::vector<LineModel*> ItemList::getLineChipsByClothID(int clothId) const {
    return sortedWhere<LineModel>(
        lines_, [clothId](const LineModel& record) { return record.getID() == clothId; },
        mySortByIndex);
}

// The index is compared with the record's own index field; it is not a position in the list from
// getLineChipsByClothID. If two rows share garment and index, the earlier one is returned.
LineModel* ItemList::getLineChipByIndex(int clothId, int index) const {
    return firstOf(lines_, [clothId, index](const LineModel& record) {
        return record.getID() == clothId && record.getIndex() == index;
    });
}

// Works like the line lookup: the record's id names the garment and its index orders the pieces.
std::vector<ClothChipsModel*> ItemList::getClothChipsByClothID(int clothId) const {
    return sortedWhere<ClothChipsModel>(
        chips_, [clothId](const ClothChipsModel& record) { return record.getID() == clothId; },
        mySortByIndex);
}

ClothChipsModel* ItemList::getClothChipsByIndex(int clothId, int index) const {
    return firstOf(chips_, [clothId, index](const ClothChipsModel& record) {
        return record.getID() == clothId && record.getIndex() == index;
    });
}

FastenerModel* ItemList::getFastenerByID(int id) const {
    return findInMap<FastenerModel>(fasteners_, id);
}

std::vector<DecorationModel*> ItemList::getDecorationByClass(int classID) const {
    return ofClassByIndex(decorations_, classID);
}

DecorationModel* ItemList::getDecorationByID(int id) const {
    return withID(decorations_, id);
}

CameraCanvasModel* ItemList::getCanvasByID(int id) const {
    return withID(canvases_, id);
}

std::vector<GiftboxModel*> ItemList::getGiftboxs() const {
    return allOf(giftboxes_);
}

std::vector<GiftboxModel*> ItemList::getGiftboxByClass(int classID) const {
    return ofClassByIndex(giftboxes_, classID);
}

GiftboxModel* ItemList::getGiftboxByID(int id) const {
    return withID(giftboxes_, id);
}

std::vector<TaskModel*> ItemList::getTaskList() const {
    return allOf(tasks_);
}

TaskModel* ItemList::getTaskByID(int id) const {
    return withID(tasks_, id);
}

LocalizeModel* ItemList::getLocalizeByKey(const std::string& key) const {
    return findInMap<LocalizeModel>(localizes_, key);
}

std::vector<LoginRewardModel*> ItemList::getLoginRewardList() const {
    return allOf(loginRewards_);
}

// The day is looked up as the reward record's id; a day without a record gives null.
LoginRewardModel* ItemList::getLoginRewardByDay(int day) const {
    return withID(loginRewards_, day);
}

bool ItemList::isLoginRewardAvailable() const {
    const long long now = GTools::currentMachineTime();
    // Widened to long long before the subtraction below, so the difference is taken in 64 bits.
    // Before the first claim it is 0, which makes the difference the whole clock value.
    const long long last = getLastLoginTime();
    // A clock set back before the last claim waits until it has passed the claim by a day.
    if (now - last < SECONDS_BETWEEN_LOGIN_REWARDS) {
        return false;
    }
    // A last claimed day of 6 still allows the seventh; 7 gives false until a smaller day is
    // stored.
    return getLoginDay() < LOGIN_REWARD_DAYS;
}

int ItemList::getLastLoginTime() const {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(LOGIN_TIME_KEY, 0);
}

int ItemList::getLoginDay() const {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(LOGIN_DAY_KEY, 0);
}

// The caller supplies both values and neither is checked here. The time has to come from the same
// clock as GTools::currentMachineTime, because isLoginRewardAvailable subtracts it from that.
void ItemList::saveLastLoginTime(int day, int time) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setIntegerForKey(LOGIN_DAY_KEY, day);
    store->setIntegerForKey(LOGIN_TIME_KEY, time);
    // Flushes after both values are set, so the flush covers the new day together with its time.
    store->flush();
}
