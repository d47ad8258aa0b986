// The job the player is working on: the order, what has been made so far, and its rating and
// pay. Held in memory only; leaving the game drops it.
#pragma once

#include <vector>

#include "Common/ItemData.h"
#include "Common/Singleton.h"

class RoleArmature;

enum GAME_MODE : int {
    GAME_MODE_TAILOR = 0,
    GAME_MODE_EXPRESS = 1,
};

class Player : public vexo::Singleton<Player, engine::Ref> {
  public:
    // The customer being served; not owned and not retained. Null when no job is taken.
    virtual RoleArmature* getCurrentRole() const { return currentRole_; }
    virtual void setCurrentRole(RoleArmature* role) { currentRole_ = role; }
    // The ordered garment and fabric.
    virtual int getCustomClothID() const { return customClothID_; }
    virtual void setCustomClothID(int id) { customClothID_ = id; }
    virtual int getCustomMaterialID() const { return customMaterialID_; }
    virtual void setCustomMaterialID(int id) { customMaterialID_ = id; }
    // The garment chosen in the fitting room and the fabric chosen at the measuring step.
    virtual int getClothID() const { return clothID_; }
    virtual void setClothID(int id) { clothID_ = id; }
    virtual int getMaterialID() const { return materialID_; }
    virtual void setMaterialID(int id) { materialID_ = id; }
    // All of the day's orders are done (set by the hall at closing time).
    virtual bool getIsFinishAllTask() const { return isFinishAllTask_; }
    virtual void setIsFinishAllTask(bool done) { isFinishAllTask_ = done; }
    virtual int getGameMode() const { return gameMode_; }
    virtual void setGameMode(int mode) { gameMode_ = mode; }
    // The placed items in placing order (the same pointers; the job keeps one reference each).
    virtual std::vector<ItemData*> getItems() const { return items_; }
    // Takes over the one reference the caller holds on each new item; items of the old list that
    // are not in the new one are released. A repeated or null pointer is skipped.
    virtual void setItems(const std::vector<ItemData*>& items);
    virtual int getRateStar() const { return rateStar_; }
    virtual void setRateStar(int stars) { rateStar_ = stars; }
    virtual int getBonusCoin() const { return bonusCoin_; }
    virtual void setBonusCoin(int coins) { bonusCoin_ = coins; }

    // Back to no job: ids 1, tailoring, no items (each released once), no rating, flag off.
    void reset();
    // Rates the job and sets its pay: a delivery job gets 6 stars and 30 to 69 coins; a
    // tailoring job compares the made garment and fabric with the order.
    void finishJob();

  protected:
    friend class vexo::Singleton<Player, engine::Ref>;
    Player() = default;
    ~Player() override;

  private:
    RoleArmature* currentRole_ = nullptr;
    int customClothID_ = 1;
    int customMaterialID_ = 1;
    int clothID_ = 1;
    int materialID_ = 1;
    bool isFinishAllTask_ = false;
    int gameMode_ = GAME_MODE_TAILOR;
    std::vector<ItemData*> items_;
    int rateStar_ = 0;
    int bonusCoin_ = 0;
};
