// One customer of the shop: a skeletal character of a role record with an order bubble, walking
// the hall's paths step by step, waiting with small idle animations, answering taps and showing
// how it feels about its order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class Path;
class RoleModel;

namespace engine {
class FiniteTimeAction;
class SkeletonAnimation;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine

enum ROLE_STATUS : int {
    ROLE_STATUS_INIT = 0,     // created, no walk started yet
    ROLE_STATUS_WALKING = 1,  // performing the steps of a path
    ROLE_STATUS_IDLE = 2,     // at the end of a path, bubble shown: the only status that takes taps
    ROLE_STATUS_AT_BAR = 3,   // set only by finishJobAndGotoBar
};

// The idle loop runs on the customer under this tag.
inline constexpr int ROLE_IDLE_ACTION_TAG = 10000;

class RoleArmature : public engine::Node {
  public:
    using TouchCallback = std::function<void(engine::Node*, engine::ui::Widget::TouchEventType)>;

    static constexpr const char* DIALOG_LAYOUT_FILE = "ui/UI_Role_Dialog.csb";
    static constexpr const char* EXPRESS_ICON = "imgs/hall/icon_express.png";
    static constexpr float WALK_SPEED = 100.0f;  // points a second, in the hall's coordinates
    static constexpr float IDLE_PAUSE_SECONDS = 10.0f;
    static constexpr float GO_BACK_DELAY_SECONDS = 1.0f;
    static constexpr int OUT_DOOR_PATH_ID = 9;

    // Skeleton animations every customer file holds, all played on track 0.
    static constexpr const char* ANI_WAIT = "biaoqing_dengdai";
    static constexpr const char* ANI_TALK = "biaoqing_shuohua";
    static constexpr const char* ANI_HAPPY = "biaoqing_manyi";
    static constexpr const char* ANI_SAD = "biaoqing_shiwang";
    static constexpr const char* ANI_STAND_1 = "stand_01";
    static constexpr const char* ANI_STAND_2 = "stand_02";
    static constexpr const char* ANI_WALK_HAPPY = "walk_zheng_kaixin";
    static constexpr const char* ANI_WALK_UNHAPPY = "walk_zheng_bukaixin";
    static constexpr const char* ANI_WALK_LEAVING_PAID = "walk_zheng_kaixin_likai";
    // Played only by the cash register on its own copy of the customer.
    static constexpr const char* ANI_PAY = "fukuan_taishou";

    // A new customer (autoreleased); null, with one log line, without a record or when its
    // skeleton does not load.
    static RoleArmature* create(RoleModel* role);
    ~RoleArmature() override;

    virtual RoleModel* getRole() const { return role_; }
    virtual void setRole(RoleModel* role) { role_ = role; }
    virtual bool getIsDirty() const { return isDirty_; }
    virtual void setIsDirty(bool dirty) { isDirty_ = dirty; }
    virtual int getGoPathID() const { return goPathID_; }
    virtual void setGoPathID(int id) { goPathID_ = id; }
    virtual int getGobackPathID() const { return gobackPathID_; }
    virtual void setGobackPathID(int id) { gobackPathID_ = id; }
    virtual int getRateStar() const { return rateStar_; }
    virtual void setRateStar(int stars) { rateStar_ = stars; }
    virtual bool initWithRole(RoleModel* role);

    // Stores the order and shows it in the bubble: the cloth's icon tinted yellow, or the parcel
    // icon for a delivery (cloth 0).
    void setCloth(int clothID, int materialID);
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // Walk the way in or out; refused while walking or before the last walk has ended.
    void startGo();
    void startGoBack();
    void startGoOutDoor();
    // Ends a walk at once on its last dot and turns idle.
    void finishWalkInstance();

    void showDialog(int unused = 0);
    void hideDialog();
    void acceptOrder();
    void denyOrder();
    // Order paid: leave sound, pleased, and 1 s later the way out.
    void happyAndGoBack();
    void happyAndGoOutDoor();
    // Order refused: despair sound, disappointed, and 1 s later the way out.
    void denyAndGoBack();
    void finishJobAndGotoBar();
    void waitAction();
    void playRateStarAnimation();
    void playAnimation() {}
    void playRandomFinishEffect() {}

    void setRoleScale(float scale);
    // 1 faces the drawing's way, 0 the other; any other value changes nothing.
    void setDir(int direction);
    void setSkin(const std::string& name);
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop);

    int getClothID() const { return clothID_; }
    int getMaterialID() const { return materialID_; }
    int getRoleStatus() const { return roleStatus_; }
    bool getIsReady() const { return isReady_; }
    float getRoleScale() const { return roleScale_; }
    engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }
    engine::ui::Widget* getBody() const { return body_; }
    engine::ui::Widget* getDialog() const { return dialog_; }
    engine::ui::Widget* getClothWidget() const { return clothWidget_; }
    const Path* getCurrentStep() const { return currentStep_; }

  protected:
    RoleArmature() = default;

  private:
    void startWalk(int pathID);
    void doAction();
    void turnIdle();
    void idleAction();
    void runIdleLoop();
    void playOnceThenWait(const char* name);
    const char* walkAnimation() const;
    void goBackLater();
    void onTouchCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    RoleModel* role_ = nullptr;  // owned by the catalogue
    bool isDirty_ = false;
    int goPathID_ = -1;
    int gobackPathID_ = -1;
    int rateStar_ = 0;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    const Path* currentStep_ = nullptr;
    std::vector<Path*> pathSteps_;  // owned by PathList
    engine::ui::Widget* body_ = nullptr;
    engine::ui::Widget* dialog_ = nullptr;
    engine::ui::Widget* clothWidget_ = nullptr;
    TouchCallback touchCallback_;
    int roleStatus_ = ROLE_STATUS_INIT;
    int clothID_ = 0;
    int materialID_ = 0;
    bool isHappy_ = true;
    bool isReady_ = true;
    size_t stepIndex_ = 0;
    bool isLeavingHappy_ = false;
    float roleScale_ = 1.0f;
};
