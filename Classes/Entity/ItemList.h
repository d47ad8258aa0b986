// The process-wide catalogue of the eighteen item tables under "config/", with every lookup the
// screens use, and the saved showcase slots and login-reward state that live with it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Singleton.h"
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
#include "Entity/RoleModel.h"
#include "Entity/ShowcaseModel.h"
#include "Entity/SkinModel.h"
#include "Entity/TaskModel.h"

// Built on first use and never rebuilt. The catalogue owns every record: lookups hand out plain
// pointers that stay valid for the whole run (null when nothing matches), and list lookups a new
// list the caller may keep and change. A by-id lookup in a list table finds the first record in
// file order; a map table keeps only the first record of an id (or key).
class ItemList : public vexo::Singleton<ItemList, engine::Ref> {
  public:
    // Keys of the key-value store that the catalogue keeps (the slot number follows the prefix).
    static constexpr const char* SHOWCASE_SLOT_KEY_PREFIX = "ShowCase_Product_Pos_";
    static constexpr const char* LOGIN_DAY_KEY = "Enum_SaveID_LoginDay";
    static constexpr const char* LOGIN_TIME_KEY = "Enum_SaveID_LoginDateTime";

    PropModel* getItemByID(int id) const;
    RoleModel* getRoleByID(int id) const;

    // Sorted by index.
    std::vector<FittingRoomModel*> getFittingRoomByClass(int classID) const;
    FittingRoomModel* getFittingRoomByID(int id) const;

    std::vector<ShowcaseModel*> getShowcaseModels() const;
    ShowcaseModel* getShowcaseModelById(int id) const;
    // By reward type ("Type"), in file order.
    std::vector<ShowcaseModel*> getShowcaseModelsByType(int type) const;
    std::vector<ShowcaseModel*> getShowcaseModelsByUnlockType(int value) const;
    // The product shown in a cabinet slot (from 0), kept under "ShowCase_Product_Pos_%d"; 0 when
    // never stored. Setting does not flush the store: the next flush by any writer saves it.
    void setShowcaseProduct(int slot, int productId);
    int getShowcaseProduct(int slot) const;

    std::vector<SkinModel*> getSkins() const;
    // Sorted by id.
    std::vector<SkinModel*> getSkinModelsByClass(int classID) const;
    SkinModel* getSkinModelByID(int id) const;
    SkinModel* getSkinModelByKey(const std::string& key) const;

    std::vector<AvatarModel*> getAvatars() const;
    // Sorted by id.
    std::vector<AvatarModel*> getAvatarByClass(int classID) const;
    AvatarModel* getAvatarByID(int id) const;
    AvatarModel* getAvatarByKey(const std::string& key) const;

    ClothClass* getClothClassByID(int id) const;
    ClothModel* getClothByID(int id) const;
    // Sorted by index.
    std::vector<ClothModel*> getClothItemsByClass(int classID) const;
    std::vector<ClothModel*> getClothes() const;

    std::vector<MaterialModel*> getMaterialModels() const;
    MaterialModel* getMaterialModeById(int id) const;

    // The pieces of one garment, sorted by index.
    std::vector<LineModel*> getLineChipsByClothID(int clothId) const;
    LineModel* getLineChipByIndex(int clothId, int index) const;
    std::vector<ClothChipsModel*> getClothChipsByClothID(int clothId) const;
    ClothChipsModel* getClothChipsByIndex(int clothId, int index) const;

    FastenerModel* getFastenerByID(int id) const;

    // Sorted by index.
    std::vector<DecorationModel*> getDecorationByClass(int classID) const;
    DecorationModel* getDecorationByID(int id) const;

    CameraCanvasModel* getCanvasByID(int id) const;

    std::vector<GiftboxModel*> getGiftboxs() const;
    // Sorted by index.
    std::vector<GiftboxModel*> getGiftboxByClass(int classID) const;
    GiftboxModel* getGiftboxByID(int id) const;

    std::vector<TaskModel*> getTaskList() const;
    TaskModel* getTaskByID(int id) const;

    LocalizeModel* getLocalizeByKey(const std::string& key) const;

    std::vector<LoginRewardModel*> getLoginRewardList() const;
    LoginRewardModel* getLoginRewardByDay(int day) const;
    // The next reward may be claimed: the clock is at least 86,400 s past the last claim, and
    // fewer than seven days have been claimed. A fresh install may claim at once.
    bool isLoginRewardAvailable() const;
    // Seconds since 1970 of the last claim, and the number of the last day claimed; 0 before the
    // first claim.
    int getLastLoginTime() const;
    int getLoginDay() const;
    // Stores the claimed day, then its time, and flushes the store.
    void saveLastLoginTime(int day, int time);

  private:
    friend class vexo::Singleton<ItemList, engine::Ref>;
    // Loads the eighteen tables in the order they are described.
    ItemList();
    ~ItemList() override = default;

    // Maps first, then lists, in the order the tables are described.
    std::map<int, std::unique_ptr<PropModel>> items_;
    std::map<int, std::unique_ptr<RoleModel>> roles_;
    std::map<int, std::unique_ptr<ClothClass>> clothClasses_;
    std::map<int, std::unique_ptr<FastenerModel>> fasteners_;
    std::map<std::string, std::unique_ptr<LocalizeModel>> localizes_;
    std::vector<std::unique_ptr<FittingRoomModel>> fittingRooms_;
    std::vector<std::unique_ptr<ShowcaseModel>> showcases_;
    std::vector<std::unique_ptr<SkinModel>> skins_;
    std::vector<std::unique_ptr<AvatarModel>> avatars_;
    std::vector<std::unique_ptr<MaterialModel>> materials_;
    std::vector<std::unique_ptr<ClothModel>> clothes_;
    std::vector<std::unique_ptr<LineModel>> lines_;
    std::vector<std::unique_ptr<ClothChipsModel>> chips_;
    std::vector<std::unique_ptr<DecorationModel>> decorations_;
    std::vector<std::unique_ptr<CameraCanvasModel>> canvases_;
    std::vector<std::unique_ptr<GiftboxModel>> giftboxes_;
    std::vector<std::unique_ptr<TaskModel>> tasks_;
    std::vector<std::unique_ptr<LoginRewardModel>> loginRewards_;
};
