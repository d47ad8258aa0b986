// The customer character: creation, the bubble, walking a path, idling, taps and expressions.
#include "GUI/Common/RoleArmature.h"

#include <cmath>
#include <cstdlib>

#include "Common/NotificationNames.h"
#include "Common/SoundManage.h"
#include "Entity/ClothModel.h"
#include "Entity/ItemList.h"
#include "Entity/Path.h"
#include "Entity/PathList.h"
#include "Entity/RoleModel.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::Widget;

constexpr int SKELETON_Z_ORDER = 0;
constexpr int DIALOG_LAYOUT_Z_ORDER = 1;
// Ranks the bubble picture among its siblings inside the loaded layout; the layout as a whole is
// placed against the skeleton by DIALOG_LAYOUT_Z_ORDER.
constexpr int DIALOG_Z_ORDER = 10;
constexpr float CLOTH_ICON_SCALE = 0.6f;
const engine::Color3B CLOTH_ICON_TINT{255, 255, 0};

// Zero counts as positive, so multiplying a scale by the result never wipes it out.
float signOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

// The new object's only reference is released when the set-up fails, which also frees whatever had
// been attached by then.
RoleArmature* RoleArmature::create(RoleModel* role) {
    auto* customer = new RoleArmature();
    if (!customer->initWithRole(role)) {
        customer->release();
        return nullptr;
    }
    return engine::autoreleased(customer);
}

RoleArmature::~RoleArmature() = default;

// The skeleton is required and the bubble is optional: other methods use skeleton_ without a check
// but test dialog_ and clothWidget_ for null. Keep that split when adding parts.
bool RoleArmature::initWithRole(RoleModel* role) {
    if (!Node::init()) {
        return false;
    }
    if (role == nullptr) {
        engine::logWarning("RoleArmature", "no role record: no customer is created");
        return false;
    }
    role_ = role;
    skeleton_ = engine::SkeletonAnimation::create(role->getJsonFile(), role->getAtlasFile(), 1.0f);
    if (skeleton_ == nullptr) {
        engine::logWarning("RoleArmature", "role %d: skeleton \"%s\" does not load: no customer",
                           role->getID(), role->getJsonFile().c_str());
        return false;
    }
    skeleton_->setSkin(role->getSkinName());
    skeleton_->setAnimation(0, ANI_WAIT, true);
    addChild(skeleton_, SKELETON_Z_ORDER);

    roleScale_ = 1.0f;
    skeleton_->setScaleY(1.0f);
    skeleton_->setScaleX(signOf(skeleton_->getScaleX()));

    Widget* bubble = engine::ui::LayoutLoader::load(DIALOG_LAYOUT_FILE);
    if (bubble == nullptr) {
        return true;  // the loader has logged why; the customer walks without a bubble
    }
    // A role 200 wide gets its bubble layout at x = -100, half its width to the left of the node's
    // origin.
    bubble->setPositionX(-0.5f * role->getSize().width);
    addChild(bubble, DIALOG_LAYOUT_Z_ORDER);

    body_ = engine::ui::findWidgetByName(bubble, "Panel_Role");
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(body_)) {
        // The panel's background turns invisible, but the panel remains as the touch area over the
        // customer's body.
        panel->setBackGroundColorOpacity(0);
    }
    if (body_ != nullptr) {
        body_->setTouchEnabled(true);
        body_->addTouchEventListener(this, &RoleArmature::onTouchCallback);
    }
    dialog_ = engine::ui::findWidgetByName(bubble, "Image_Dialog");
    if (dialog_ != nullptr) {
        dialog_->setLocalZOrder(DIALOG_Z_ORDER);
        // Starts hidden and deaf to touches; showDialog switches both back on once the customer
        // idles.
        hideDialog();
        dialog_->addTouchEventListener(this, &RoleArmature::onTouchCallback);
    }
    clothWidget_ = engine::ui::findWidgetByName(bubble, "Image_Cloth");
    return true;
}

// The ids are stored first, so they are kept even when there is no bubble to draw them in. The
// layout's cloth widget serves only as a place marker: it is made transparent and its position is
// given to the icon.
void RoleArmature::setCloth(int clothID, int materialID) {
    clothID_ = clothID;
    materialID_ = materialID;
    if (clothWidget_ == nullptr || dialog_ == nullptr) {
        return;
    }
    clothWidget_->setCascadeOpacityEnabled(false);
    clothWidget_->setOpacity(0);

    engine::ui::ImageView* icon = nullptr;
    // Id 0 stands for no garment and shows the express icon; any other id must have a catalogue
    // record.
    if (clothID != 0) {
        const ClothModel* cloth = ItemList::getInstance()->getClothByID(clothID);
        if (cloth == nullptr) {
            engine::logWarning("RoleArmature", "cloth %d has no record: the bubble shows nothing",
                               clothID);
            return;
        }
        icon = engine::ui::ImageView::create(cloth->getIcon());
        if (icon != nullptr) {
            icon->setColor(CLOTH_ICON_TINT);
            icon->setScale(CLOTH_ICON_SCALE);
        }
    } else {
        icon = engine::ui::ImageView::create(EXPRESS_ICON);
    }
    if (icon == nullptr) {
        return;  // the image view has named the missing picture
    }
    icon->setPosition(clothWidget_->getPosition());
    // As a child of the bubble picture, the icon appears, hides and pulses together with it.
    dialog_->addChild(icon);
}

void RoleArmature::setRoleScale(float scale) {
    roleScale_ = scale;
    skeleton_->setScaleY(scale);
    // Keeps the facing: at scale 0.8 a mirrored skeleton goes to -0.8 and an unmirrored one to
    // 0.8.
    skeleton_->setScaleX(scale * signOf(skeleton_->getScaleX()));
}

// The size is read from the vertical scale, so turning repeatedly never changes it. At a scale of
// 0.8, direction 1 gives 0.8 and direction 0 gives -0.8; other values are ignored.
void RoleArmature::setDir(int direction) {
    if (direction == 1) {
        skeleton_->setScaleX(skeleton_->getScaleY());
    } else if (direction == 0) {
        skeleton_->setScaleX(-skeleton_->getScaleY());
    }
}

void RoleArmature::setSkin(const std::string& name) {
    skeleton_->setSkin(name);
}

void RoleArmature::setAnimation(int track, const std::string& name, bool loop) {
    skeleton_->setAnimation(track, name, loop);
}

void RoleArmature::addAnimation(int track, const std::string& name, bool loop) {
    skeleton_->addAnimation(track, name, loop, 0.0f);
}

// setAnimation replaces what plays on track 0, and the queued looping wait takes over when the
// single run ends, so the character does not freeze on its last frame.
void RoleArmature::playOnceThenWait(const char* name) {
    skeleton_->setAnimation(0, name, false);
    skeleton_->addAnimation(0, ANI_WAIT, true, 0.0f);
}

void RoleArmature::startGo() {
    startWalk(goPathID_);
}

void RoleArmature::startGoBack() {
    startWalk(gobackPathID_);
}

void RoleArmature::startGoOutDoor() {
    startWalk(OUT_DOOR_PATH_ID);
}

// Shared entry of the three walks. A request made during a walk, or while isReady_ is false, is
// dropped rather than queued. turnIdle, finishWalkInstance and finishJobAndGotoBar set isReady_
// again.
void RoleArmature::startWalk(int pathID) {
    if (roleStatus_ == ROLE_STATUS_WALKING || !isReady_) {
        return;
    }
    // Without this the idle loop would keep firing and replace the walking animation on track 0.
    stopActionByTag(ROLE_IDLE_ACTION_TAG);
    pathSteps_ = PathList::getInstance()->getPathListByID(pathID);
    roleStatus_ = ROLE_STATUS_WALKING;
    isReady_ = false;
    stepIndex_ = 0;
    // Hidden before the first step, so that a path which ends at once keeps the bubble it shows.
    hideDialog();
    doAction();
}

// Leaving happy outranks the mood flag, so isHappy_ only matters while isLeavingHappy_ is false.
const char* RoleArmature::walkAnimation() const {
    if (isLeavingHappy_) {
        return ANI_WALK_LEAVING_PAID;
    }
    return isHappy_ ? ANI_WALK_HAPPY : ANI_WALK_UNHAPPY;
}

// Carries out one step per call and then schedules itself for the next. For place, walk, open
// door: the place takes effect at once, its delay passes, the walk runs and its delay passes, then
// the door notification is posted and turnIdle follows in the same call.
void RoleArmature::doAction() {
    if (stepIndex_ >= pathSteps_.size()) {
        return;
    }
    const Path* step = pathSteps_[stepIndex_];
    currentStep_ = step;
    std::vector<engine::FiniteTimeAction*> actions;
    const engine::Vec2 dot = step->getPosition();
    const int zOrder = step->getPositionZOrder();
    const auto facing = static_cast<float>(step->getScaleX());
    switch (step->getAction()) {
        case PATH_ACTION_PLACE:
            setPosition(dot);
            setLocalZOrder(zOrder);
            // Scales the whole node, bubble included, whereas setDir turns only the skeleton.
            setScaleX(facing);
            skeleton_->setAnimation(0, ANI_WAIT, true);
            break;
        case PATH_ACTION_WALK: {
            setScaleX(facing);
            // Measured from where the customer stands now, so the speed is the same for every
            // distance: from (0, 0) to (300, 400) it is 500 / WALK_SPEED seconds.
            const float seconds = getPosition().distance(dot) / WALK_SPEED;
            actions.push_back(engine::MoveTo::create(seconds, dot));
            // The new depth applies on arrival; during the walk the customer is still sorted at
            // the old one.
            actions.push_back(engine::CallFunc::create([this, zOrder] { setLocalZOrder(zOrder); }));
            skeleton_->setAnimation(0, walkAnimation(), true);
            break;
        }
        // Moves like PATH_ACTION_PLACE but leaves the running animation alone.
        case PATH_ACTION_SET_POSITION:
            setPosition(dot);
            setLocalZOrder(zOrder);
            setScaleX(facing);
            break;
        case PATH_ACTION_STAND:
            skeleton_->setAnimation(0, ANI_WAIT, true);
            setLocalZOrder(zOrder);
            setScaleX(facing);
            break;
        case PATH_ACTION_OPEN_DOOR:
            engine::NotificationCenter::getInstance()->post(NOTIFY_OPEN_DOOR);
            break;
        case PATH_ACTION_CLOSE_DOOR:
            engine::NotificationCenter::getInstance()->post(NOTIFY_CLOSE_DOOR);
            break;
        // An unknown action changes nothing, yet its delay still counts when another step follows.
        default:
            break;
    }
    // Advanced before anything is scheduled, so the delayed call finds the next step.
    ++stepIndex_;
    // The delay belongs between two steps; that of the last step is not waited for.
    if (stepIndex_ < pathSteps_.size()) {
        actions.push_back(engine::DelayTime::create(step->getDelay()));
        actions.push_back(engine::CallFunc::create([this] { doAction(); }));
        runAction(engine::Sequence::create(actions));
    } else if (!actions.empty()) {
        // A path that ends with a walk is walked to its end before the customer waits there.
        actions.push_back(engine::CallFunc::create([this] { turnIdle(); }));
        runAction(engine::Sequence::create(actions));
    } else {
        turnIdle();
    }
}

// Both fields are set before idling: isReady_ lets startWalk accept a new path, and the idle
// status lets onTouchCallback accept taps.
void RoleArmature::turnIdle() {
    isReady_ = true;
    roleStatus_ = ROLE_STATUS_IDLE;
    idleAction();
}

void RoleArmature::idleAction() {
    showDialog();
    runIdleLoop();
}

void RoleArmature::runIdleLoop() {
    // Keeps a single loop running however often idling is started.
    stopActionByTag(ROLE_IDLE_ACTION_TAG);
    auto* pick = engine::CallFunc::create([this] {
        static const char* const IDLE_ANIMATIONS[] = {ANI_STAND_1, ANI_STAND_2, ANI_TALK};
        // The 3 is the length of the table above; change both together.
        playOnceThenWait(IDLE_ANIMATIONS[std::rand() % 3]);
    });
    // The pause comes first, so an animation started just before, such as the talk from
    // showDialog, is not cut off at once.
    auto* loop = engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(IDLE_PAUSE_SECONDS), pick));
    loop->setTag(ROLE_IDLE_ACTION_TAG);
    runAction(loop);
}

void RoleArmature::showDialog(int /*unused*/) {
    if (dialog_ != nullptr) {
        // Ends the pulse of an earlier showing, since hideDialog leaves it running and two would
        // fight over the scale.
        dialog_->stopAllActions();
        dialog_->setVisible(true);
        dialog_->setBright(true);
        dialog_->setTouchEnabled(true);
        // The first round grows the bubble from nothing; later ones start at 1.0 and only swell to
        // 1.05. One round lasts 0.8 + 0.1 + 0.05 + 6 = 6.95 seconds.
        dialog_->setScale(0.0f);
        dialog_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.8f, 1.05f), engine::ScaleTo::create(0.1f, 0.95f),
            engine::ScaleTo::create(0.05f, 1.0f), engine::DelayTime::create(6.0f))));
    }
    playOnceThenWait(ANI_TALK);
}

void RoleArmature::hideDialog() {
    if (dialog_ != nullptr) {
        dialog_->setVisible(false);
        dialog_->setBright(false);
        dialog_->setTouchEnabled(false);
    }
}

void RoleArmature::playRateStarAnimation() {
    hideDialog();
}

// Idles without the bubble and leaves roleStatus_ as it is.
void RoleArmature::waitAction() {
    hideDialog();
    runIdleLoop();
}

void RoleArmature::acceptOrder() {
    playOnceThenWait(ANI_HAPPY);
}

void RoleArmature::denyOrder() {
    playOnceThenWait(ANI_SAD);
}

// The pause leaves time for the reaction to be seen. The walk still passes startWalk's checks when
// the time is up, and a stopAllActions on the customer before then cancels it.
void RoleArmature::goBackLater() {
    runAction(engine::Sequence::create(engine::DelayTime::create(GO_BACK_DELAY_SECONDS),
                                       engine::CallFunc::create([this] { startGoBack(); })));
}

void RoleArmature::happyAndGoBack() {
    SoundManage::getInstance()->playSound(role_->getLeaveSoundID());
    // Must be set before the walk begins, since walkAnimation reads it at each walking step.
    isLeavingHappy_ = true;
    // From here on onTouchCallback ignores taps, even while the customer still counts as idle.
    isDirty_ = true;
    acceptOrder();
    goBackLater();
}

// Same farewell as happyAndGoBack, but the walk follows the fixed out-of-door path instead of the
// customer's own way back.
void RoleArmature::happyAndGoOutDoor() {
    SoundManage::getInstance()->playSound(role_->getLeaveSoundID());
    isLeavingHappy_ = true;
    isDirty_ = true;
    acceptOrder();
    runAction(engine::Sequence::create(engine::DelayTime::create(GO_BACK_DELAY_SECONDS),
                                       engine::CallFunc::create([this] { startGoOutDoor(); })));
}

void RoleArmature::denyAndGoBack() {
    // Makes the walk back use the unhappy animation, provided isLeavingHappy_ is not set.
    isHappy_ = false;
    isDirty_ = true;
    SoundManage::getInstance()->playSound(role_->getDespairSoundID());
    denyOrder();
    goBackLater();
}

// Skips to the end of the current path and does nothing unless the customer is walking.
void RoleArmature::finishWalkInstance() {
    if (roleStatus_ != ROLE_STATUS_WALKING) {
        return;
    }
    // Cancels both the movement and the pending call to doAction; otherwise the old path would go
    // on after the jump.
    stopAllActions();
    if (!pathSteps_.empty()) {
        const Path* last = pathSteps_.back();
        setPosition(last->getPosition());
        setLocalZOrder(last->getPositionZOrder());
        setScaleX(static_cast<float>(last->getScaleX()));
    }
    roleStatus_ = ROLE_STATUS_IDLE;
    isReady_ = true;
    idleAction();
    if (dialog_ != nullptr) {
        // showDialog has just set the scale to 0 for its entrance. Set afterwards, this shows the
        // bubble at full size straight away.
        dialog_->setScale(1.0f);
    }
}

// Puts the customer at the first point of the out-of-door path. The bar status blocks taps, but
// startWalk still accepts a path because the customer is ready and not walking.
void RoleArmature::finishJobAndGotoBar() {
    stopAllActions();
    const std::vector<Path*> steps = PathList::getInstance()->getPathListByID(OUT_DOOR_PATH_ID);
    if (!steps.empty()) {
        setPosition(steps.front()->getPosition());
    }
    roleStatus_ = ROLE_STATUS_AT_BAR;
    isReady_ = true;
    setScaleX(1.0f);
    // Called directly instead of through idleAction, so the bubble is not brought up.
    runIdleLoop();
}

// Serves both the body panel and the bubble, so the squash is played on whichever was touched.
void RoleArmature::onTouchCallback(engine::Ref* sender, Widget::TouchEventType type) {
    if (roleStatus_ != ROLE_STATUS_IDLE || isDirty_) {
        return;
    }
    auto* widget = dynamic_cast<Widget*>(sender);
    if (widget == nullptr) {
        return;
    }
    if (type == Widget::TouchEventType::Began) {
        // Wide and flat first (1.3 x 0.7), then narrow and tall (0.7 x 1.3), then back to normal,
        // in 0.3 seconds altogether.
        widget->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.3f, 0.7f),
                                                   engine::ScaleTo::create(0.1f, 0.7f, 1.3f),
                                                   engine::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    } else if (type == Widget::TouchEventType::Ended) {
        widget->setScale(1.0f);
        if (touchCallback_) {
            // The callback may remove the customer from the scene; this reference keeps it alive
            // until the call is over.
            engine::RefPtr<RoleArmature> keep(this);
            // Calling a copy lets the callback replace touchCallback_ without destroying the
            // function that is running.
            const TouchCallback callback = touchCallback_;
            callback(this, type);
        }
    }
}
