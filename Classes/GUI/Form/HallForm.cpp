// The hall's screen: its layout, skins, avatar, furniture, door and entering step.
#include "GUI/Form/HallForm.h"

#include <cmath>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/ItemList.h"
#include "Entity/SkinModel.h"
#include "GUI/Avatar/AvatarRender.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/RepeatSprite.h"
#include "GUI/Common/RoleArmature.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

using engine::ui::Widget;

namespace {

constexpr const char* HALL_LAYOUT = "ui/UI_Hall.csb";
constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
constexpr const char* SPAWN_KEY = "hall.createHeros";
constexpr int SOUND_DOOR = 8;
constexpr int SOUND_FURNITURE = 11;
constexpr int WALLPAPER_DEFAULT = 1;
constexpr int FLOOR_DEFAULT = 7;
constexpr float FURNITURE_DELAY = 0.5f;
constexpr float SKIN_DELAY = 1.0f;
constexpr float AVATAR_SCALE = 0.45f;
constexpr int PARTICLE_Z = 100;
constexpr int AUTO_LAYOUT_RIGHT = 4;

// The position in this table is the index into furnitureSkeletons_, so an entry and its skeleton
// share it in buildFurniture, getFurniture and onTouchFurniture. The touch panel name has to match
// the layout, because it is both the lookup name and the key by which a tap finds its entry.
const std::array<HallForm::Furniture, 9> FURNITURE = {{
    {"Panel_Touch_Clock", "biao", 1, WINDOW_ID_NONE},
    {"Panel_Touch_1", "bugaolan", 10, WINDOW_ID_MATCH_START},
    {"Panel_Window", "chuanghu", 1, WINDOW_ID_SHOW_WINDOW},
    {"Panel_Touch_4", "fangbutai", 1, WINDOW_ID_NONE},
    {"Panel_Touch_3", "guizi", 10, WINDOW_ID_NONE},
    {"Panel_Touch_2", "mote1", 10, WINDOW_ID_TIDY_ROOM},
    {"Panel_Tidyup", "shiyijian", 1, WINDOW_ID_NONE},
    {"Panel_Avatar", "shouyingtai", 1, WINDOW_ID_ACTOR_AVATAR},
    {"Panel_Showcase", "zhanshijia", 1, WINDOW_ID_SHOWCASE},
}};

// An absent value reads as 0, which lies under both skin limits further down and so leads to the
// default wallpaper and floor.
int storedInt(SAVE_ID id) {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(SaveMapping::getSaveKey(id), 0);
}

}  // namespace

const std::array<HallForm::Furniture, 9>& HallForm::furniture() {
    return FURNITURE;
}

// The centre holds callbacks that capture this, so a name added here must also go into the list in
// the destructor; a callback left behind would run on a destroyed hall.
HallForm::HallForm() : Form(WINDOW_ID_HALL) {
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](engine::Ref* p) { openDoorNotify(p); }, "ENotify_OpenDoor");
    centre->addObserver(
        this, [this](engine::Ref* p) { closeDoorNotify(p); }, "ENotify_CloseDoor");
    centre->addObserver(
        this, [this](engine::Ref* p) { refreshSkin(p); }, "ENotify_RefreshSkin");
    centre->addObserver(
        this, [this](engine::Ref* p) { denyJob(p); }, NOTIFY_DENY_JOB);
    centre->addObserver(
        this, [this](engine::Ref* p) { finishJob(p); }, "ENotify_FinishJob");
    centre->addObserver(
        this, [this](engine::Ref* p) { checkfinishDailyPreWork(p); }, "ENotify_FinishDailyPreWork");
}

HallForm::~HallForm() {
    auto* centre = engine::NotificationCenter::getInstance();
    for (const char* name : {"ENotify_OpenDoor", "ENotify_CloseDoor", "ENotify_RefreshSkin",
                             "ENotify_FinishDailyPreWork", "ENotify_FinishJob", NOTIFY_DENY_JOB}) {
        centre->removeObserver(this, name);
    }
}

engine::Scene* HallForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) {
        return nullptr;
    }
    if (Form* hall = engine::initAndAutorelease(new HallForm())) {
        scene->addChild(hall);
    }
    return scene;
}

Widget* HallForm::widget(engine::Node* root, const std::string& name) const {
    return requireLayoutWidget(root, name, "hall", HALL_LAYOUT);
}

// Null also stands for a piece whose skeleton did not load, since buildFurniture stores that null
// in its slot.
engine::SkeletonAnimation* HallForm::getFurniture(const std::string& touchPanel) const {
    for (size_t i = 0; i < FURNITURE.size(); ++i) {
        if (touchPanel == FURNITURE[i].touchPanel) {
            return furnitureSkeletons_[i];
        }
    }
    return nullptr;
}

void HallForm::onEnter() {
    Form::onEnter();
    // built_ separates the first entry from a return. createUI sets it even when the layout fails
    // to load, so a failed build is not repeated on the next entry.
    if (!built_) {
        Player::getInstance()->reset();
        createUI();
        return;
    }
    // Walks, bubbles and the pending walk out of a served or refused customer went with the
    // clean-up of the last exit.
    for (RoleArmature* customer : customers_) {
        // A walk cut off by the exit is completed at once. An idle customer with the dirty flag is
        // sent back again, while one without it gets the bubble back; customers in another state
        // are left alone.
        if (customer->getRoleStatus() == ROLE_STATUS_WALKING) {
            customer->finishWalkInstance();
        } else if (customer->getRoleStatus() == ROLE_STATUS_IDLE) {
            if (customer->getIsDirty()) {
                customer->startGoBack();
            } else {
                customer->showDialog(0);
            }
        }
    }
    // Leaving the match lobby through the menu resets the current job, and with it the flag
    // that lets the closing match in free and end the day: while the closing sign still waits,
    // the hall sets it again so the day can always end.
    if (phase_ == HALL_PHASE_CLOSED && hasSign(HALL_JOB_MATCH_GAME)) {
        Player::getInstance()->setIsFinishAllTask(true);
    }
    // One spawn step runs directly, so the hall need not wait for the first interval of
    // startSpawning.
    createHeros(0.0f);
    startSpawning();
    playDoor("aniCloseDoorStand");
    if (avatar_ != nullptr) {
        avatar_->refreshAvatar();
    }
    if (GameScene* scene = GameScene::getRunningGameScene()) {
        if (Form* menu = scene->getNavForm()) {
            menu->showBanner();
        }
    }
}

// The order counts: the panels are looked up first because the tools, skins and furniture are
// searched for or attached inside them, and newDayPrepare runs when these steps are done. If the
// layout fails, the panel pointers stay null, and playDoor tests for that.
void HallForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(HALL_LAYOUT);
    if (root_ == nullptr) {
        engine::logError("hall", "hall: \"%s\" does not load; the hall stays empty", HALL_LAYOUT);
        built_ = true;
        return;
    }
    addChild(root_);
    gamePanel_ = widget(root_, "Panel_Game");
    popPanel_ = widget(root_, "Panel_Pop");
    if (popPanel_ != nullptr) {
        popPanel_->setLocalZOrder(20);
        popPanel_->setVisible(false);
    }
    cleaningPanel_ = widget(root_, "Panel_Cleaning");
    if (cleaningPanel_ != nullptr) {
        cleaningPanel_->setLocalZOrder(0);
        hideWidgetItem(cleaningPanel_);
    }
    buildCleaningTools();
    buildSkins();

    if (Widget* waiter = widget(gamePanel_, "Img_Waiter")) {
        // The opacity hides the layout's own image; with cascading switched off first, the avatar
        // added as its child stays visible.
        waiter->setCascadeOpacityEnabled(false);
        waiter->setOpacity(0);
        avatar_ = AvatarRender::create();
        if (avatar_ != nullptr) {
            avatar_->setPosition(0.0f, 0.0f);
            avatar_->setScale(AVATAR_SCALE);
            avatar_->playActorStandAnimation();
            waiter->addChild(avatar_, 1);
        }
    }
    buildFurniture();
    newDayPrepare();
    built_ = true;
    if (Widget* test = widget(root_, "Panel_Test_1")) {
        test->setLocalZOrder(99);
        test->setVisible(false);
    }
}

void HallForm::buildCleaningTools() {
    for (const char* name : {"Img_Cleaner", "Img_Mop"}) {
        Widget* tool = widget(popPanel_, name);
        if (tool == nullptr) {
            continue;
        }
        NodeHomeData::setHomePosition(tool);
        // Going through std::string compares the text; two const char pointers would compare
        // addresses.
        if (std::string(name) == "Img_Mop") {
            tool->addTouchEventListener(this, &HallForm::onTouchMopCallback);
        } else {
            tool->addTouchEventListener(this, &HallForm::onTouchCleanerCallback);
        }
        tool->setTouchEnabled(true);
        hideWidgetItem(tool);
        if (Widget* particle = engine::ui::findWidgetByName(tool, "Particle_Prop")) {
            particle->setLocalZOrder(-1);
        }
    }
    // Handled after the loop so that both tools can take the place of Img_Dot2_Prop. The copy
    // follows autoLayoutNode, as a position read before it would miss whatever that call changes.
    Widget* dot1 = widget(popPanel_, "Img_Dot1_Prop");
    Widget* dot2 = widget(popPanel_, "Img_Dot2_Prop");
    if (dot1 != nullptr) {
        GTools::autoLayoutNode(dot1, AUTO_LAYOUT_RIGHT);
    }
    if (dot2 != nullptr) {
        GTools::autoLayoutNode(dot2, AUTO_LAYOUT_RIGHT);
        for (const char* name : {"Img_Cleaner", "Img_Mop"}) {
            if (Widget* tool = engine::ui::findWidgetByName(popPanel_, name)) {
                tool->setPosition(dot2->getPosition());
            }
        }
    }
}

int HallForm::wallpaperSkinId() {
    const int id = storedInt(SAVE_ID_INT_SKIN_WALLPAGE);
    return id < 2 ? WALLPAPER_DEFAULT : id;
}

// Ids up to 7, negative ones included, all give 7; 8 is the first stored id used as it stands.
int HallForm::floorSkinId() {
    const int id = storedInt(SAVE_ID_INT_SKIN_FLOOR);
    return id < 8 ? FLOOR_DEFAULT : id;
}

// Tries id, then defaultId, and gives an empty string if neither has a record; buildSkins and
// refreshSkin both test for it. For skinTexture(12, 7) without record 12, the texture of 7 is used
// after a warning. With id equal to defaultId the second lookup is skipped, as it would repeat the
// first.
std::string HallForm::skinTexture(int id, int defaultId) {
    ItemList* items = ItemList::getInstance();
    SkinModel* skin = items->getSkinModelByID(id);
    if (skin == nullptr && id != defaultId) {
        engine::logWarning("hall", "hall: no skin record %d; the default skin %d is shown", id,
                           defaultId);
        skin = items->getSkinModelByID(defaultId);
    }
    if (skin == nullptr) {
        engine::logWarning("hall", "hall: no skin record %d; that surface stays bare", defaultId);
        return {};
    }
    return skin->file;
}

void HallForm::buildSkins() {
    const engine::Size window = getWindowSize();
    // Returns null for a missing holder, an empty file name or a sprite that cannot be created;
    // the member then stays null and refreshSkin passes over that surface.
    auto makeSprite = [&](Widget* holder, int id, int defaultId) -> RepeatSprite* {
        if (holder == nullptr) {
            return nullptr;
        }
        holder->setCascadeOpacityEnabled(false);
        holder->setOpacity(0);
        const std::string file = skinTexture(id, defaultId);
        RepeatSprite* sprite =
            file.empty() ? nullptr : RepeatSprite::create(file, REPEAT_DIRECTION_BOTH);
        if (sprite == nullptr) {
            return nullptr;
        }
        sprite->setSize(window);
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        holder->addChild(sprite);
        return sprite;
    };
    // Among siblings a lower order is drawn earlier: floor -10, road -9, door -2, wallpaper -1.
    // The furniture joins gamePanel_ at 1 or 10 and so lies in front of them.
    Widget* floor = widget(gamePanel_, "Img_Floor");
    if (floor != nullptr) {
        floor->setLocalZOrder(-10);
    }
    floorSprite_ = makeSprite(floor, floorSkinId(), FLOOR_DEFAULT);
    if (Widget* road = widget(gamePanel_, "Img_Road")) {
        road->setLocalZOrder(-9);
    }
    if (Widget* door = widget(gamePanel_, "Img_Door")) {
        door->setLocalZOrder(-2);
    }
    Widget* wall = widget(gamePanel_, "Img_Wallpager");
    if (wall != nullptr) {
        wall->setLocalZOrder(-1);
    }
    wallSprite_ = makeSprite(wall, wallpaperSkinId(), WALLPAPER_DEFAULT);
}

void HallForm::buildFurniture() {
    for (size_t i = 0; i < FURNITURE.size(); ++i) {
        // For "biao" this leads to skeleton/hall/biao.json and biao.atlas in the same folder.
        const std::string base = std::string("skeleton/hall/") + FURNITURE[i].skeleton;
        engine::SkeletonAnimation* skeleton =
            engine::SkeletonAnimation::create(base + ".json", base + ".atlas", 1.0f);
        furnitureSkeletons_[i] = skeleton;
        if (skeleton == nullptr || gamePanel_ == nullptr) {
            continue;
        }
        skeleton->setAnimation(0, "aniStand", true);
        skeleton->setPosition(0.0f, 0.0f);
        gamePanel_->addChild(skeleton, FURNITURE[i].zOrder);
    }
    touchPanel_ = widget(root_, "Panel_Touch");
    if (touchPanel_ == nullptr) {
        return;
    }
    touchPanel_->setLocalZOrder(-1);
    // Taps are taken by separate panels, not by the skeletons, so a piece whose skeleton is
    // missing can still be tapped and open its window.
    for (const Furniture& piece : FURNITURE) {
        if (Widget* panel = widget(touchPanel_, piece.touchPanel)) {
            panel->setTouchEnabled(true);
            panel->addTouchEventListener(this, &HallForm::onTouchFurniture);
        }
    }
}

void HallForm::onTouchFurniture(engine::Ref* sender, Widget::TouchEventType type) {
    auto* panel = dynamic_cast<Widget*>(sender);
    if (panel == nullptr || type != Widget::TouchEventType::Ended) {
        return;
    }
    // Leaving the hall drops its delays: while a step of the day waits on one (or a card or the
    // cleaning is up), the furniture stays where it is.
    if (isDayStepPending()) {
        return;
    }
    const Furniture* piece = nullptr;
    size_t index = 0;
    for (; index < FURNITURE.size(); ++index) {
        if (panel->getName() == FURNITURE[index].touchPanel) {
            piece = &FURNITURE[index];
            break;
        }
    }
    if (piece == nullptr) {
        return;
    }
    delayEnableWidget(panel, FURNITURE_DELAY);
    SoundManage::getInstance()->playSound(SOUND_FURNITURE);
    if (engine::SkeletonAnimation* skeleton = furnitureSkeletons_[index]) {
        // The click runs once and the looping stand is queued behind it, so the piece returns to
        // rest by itself; a new tap replaces whatever is playing.
        skeleton->setAnimation(0, "aniClick", false);
        skeleton->addAnimation(0, "aniStand", true, 0.0f);
    }
    const engine::Vec2 world = GTools::toWorldPoint(panel);
    const engine::Size size = panel->getContentSize();
    // Adds half the scaled size to the panel's world point: a panel at x 300 that is 200 wide at
    // scale 0.5 gets the stars at x 350.
    addParticleOnNode(STAR_PARTICLE, this,
                      engine::Vec2(world.x + size.width * panel->getScaleX() / 2.0f,
                                   world.y + size.height * panel->getScaleY() / 2.0f),
                      PARTICLE_Z);
    const WINDOW_ID opens = piece->opens;
    // Panel_Touch_3 and Panel_Touch_4 have WINDOW_ID_NONE and still start the delay, which then
    // ends in the early return; the clock and Panel_Tidyup start none.
    if (opens != WINDOW_ID_NONE || panel->getName() == "Panel_Touch_3" ||
        panel->getName() == "Panel_Touch_4") {
        delayExecute(panel, FURNITURE_DELAY, [opens] {
            if (opens == WINDOW_ID_NONE) {
                return;
            }
            // The running scene is looked up when the delay ends, as it may have changed since the
            // tap.
            if (GameScene* scene = GameScene::getRunningGameScene()) {
                scene->showWinForm(opens);
            }
        });
    }
}

// Loads a timeline for each call and runs it on gamePanel_ before naming the animation to play
// once. Without the layout gamePanel_ is null and the call does nothing.
void HallForm::playDoor(const std::string& animation) {
    if (gamePanel_ == nullptr) {
        return;
    }
    if (engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(HALL_LAYOUT)) {
        gamePanel_->runAction(timeline);
        timeline->play(animation, false);
    }
}

void HallForm::openDoorNotify(engine::Ref* /*sender*/) {
    playDoor("aniOpenDoor");
    // The sound plays even when playDoor finds no panel or timeline.
    SoundManage::getInstance()->playSound(SOUND_DOOR);
}

void HallForm::closeDoorNotify(engine::Ref* /*sender*/) {
    playDoor("aniCloseDoor");
    SoundManage::getInstance()->playSound(SOUND_DOOR);
}

void HallForm::refreshSkin(engine::Ref* /*sender*/) {
    // The ids are read inside the delayed step, so the skins stored at that moment count, not
    // those at the time of the notification.
    delayExecute(this, SKIN_DELAY, [this] {
        const engine::Size window = getWindowSize();
        if (wallSprite_ != nullptr) {
            const std::string file = skinTexture(wallpaperSkinId(), WALLPAPER_DEFAULT);
            // An empty name keeps the texture already shown; the size is set again either way, to
            // the window as it is by then.
            if (!file.empty()) {
                wallSprite_->setRepeatTexture(file);
            }
            wallSprite_->setSize(window);
        }
        if (floorSprite_ != nullptr) {
            const std::string file = skinTexture(floorSkinId(), FLOOR_DEFAULT);
            if (!file.empty()) {
                floorSprite_->setRepeatTexture(file);
            }
            floorSprite_->setSize(window);
        }
    });
}
