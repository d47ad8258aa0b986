// The hall's day: the check-in and check-out cards, the chore signs, the opening board, the
// finished and refused jobs, the closing step and the end of the day.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Common/GTools.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/ItemList.h"
#include "Entity/RoleModel.h"
#include "Entity/TaskModel.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/StasticForm.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "Scenes/NightScene.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

using engine::ui::Widget;

namespace {

constexpr const char* CHECK_IN_LAYOUT = "ui/UI_CheckIn.csb";
constexpr const char* NEW_DAY_LAYOUT = "ui/UI_Hall_NewDay.csb";
constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
constexpr const char* SPAWN_KEY = "hall.createHeros";
// Marks the skeleton added to the clock machine, so that the swipe handler can find it again among
// the machine's children.
constexpr int CLOCK_MACHINE_TAG = 1000;
constexpr int SOUND_CLOCK_IN = 37;
constexpr int SOUND_OPENING = 14;
constexpr int SIGN_Z = 10;
constexpr int PARTICLE_Z = 100;
// Upper limit for the customers of one day and also the number of record slots recordJob may fill.
constexpr int MAX_CUSTOMERS = 4;
// Days after this one reuse the task of day 5.
constexpr int LAST_PLANNED_DAY = 5;
constexpr float CHECK_IN_DELAY = 0.5f;
constexpr float CLOSING_DELAY = 2.0f;
constexpr float FINAL_STEP_DELAY = 0.5f;
constexpr float NIGHT_FADE_SECONDS = 1.0f;

// Each of the three text classes is tried in turn to reach its setString. A widget of another
// class keeps its content and only has its visibility changed; a null label is ignored.
void setLabel(Widget* label, const std::string& text, bool shown) {
    if (label == nullptr) {
        return;
    }
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
        plain->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(label)) {
        atlas->setString(text);
    } else if (auto* font = dynamic_cast<engine::ui::TextBMFont*>(label)) {
        font->setString(text);
    }
    label->setVisible(shown);
}

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

// Gives 0 when no day has been saved yet. Callers that look up a daily task raise it to 1, and
// choreOfDay treats 0 like day 1.
int gameDay() {
    return SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0);
}

}  // namespace

// The two chores alternate. Days 0, 1, 3 and 5 give the show window, days 2, 4 and 6 the tidy
// room; anything below 2 counts as day 1, which also keeps the remainder from being negative.
HALL_JOB HallForm::choreOfDay(int day) {
    const int counted = day < 2 ? 1 : day;
    return (counted - 1) % 2 == 0 ? HALL_JOB_SHOW_WINDOW : HALL_JOB_TIDY_ROOM;
}

// Runs a step later and keeps pendingDaySteps_ at the number of steps still waiting. The count
// drops before the step runs, so a step that queues the next one leaves the count at one, not two.
void HallForm::delayDayStep(float delay, std::function<void()> step) {
    ++pendingDaySteps_;
    delayExecute(this, delay, [this, step = std::move(step)] {
        --pendingDaySteps_;
        step();
    });
}

// ---- Preparing the day and the cards --------------------------------------------------------

void HallForm::newDayPrepare() {
    // Everything of the previous day goes before the check-in card is queued: the player's current
    // order, the customer nodes and the job count, which selects the record slot. The list is
    // cleared right after the nodes leave their parent, so it keeps no pointers to removed
    // customers.
    built_ = true;
    Player::getInstance()->reset();
    for (auto it = customers_.rbegin(); it != customers_.rend(); ++it) {
        (*it)->removeFromParent();
    }
    customers_.clear();
    jobCount_ = 0;
    delayDayStep(CHECK_IN_DELAY, [this] { showCheckInLayer(); });
}

// Removes the current card at once, without the closing animation of closeCard. Clearing card_
// makes a second call harmless.
void HallForm::removeCard() {
    if (card_ != nullptr) {
        card_->removeFromParent();
        card_ = nullptr;
    }
}

void HallForm::showCheckInLayer() {
    // Finishing the last chore opens the shop only in this phase, so it has to be set before any
    // chore can be done.
    phase_ = HALL_PHASE_PRE_WORK;
    showTimeCard(false);
}

void HallForm::showCheckOutLayer() {
    showTimeCard(true);
}

// Builds one card for both ends of the day. The difference is kept in the page's tag, which
// onTouchCheckInPage reads back to choose the label, the save key and what follows. A card still
// on screen is removed first, so card_ never has to track two.
void HallForm::showTimeCard(bool checkOut) {
    removeCard();
    if (popPanel_ == nullptr) {
        return;
    }
    popPanel_->setVisible(true);
    card_ = engine::ui::LayoutLoader::load(CHECK_IN_LAYOUT);
    if (card_ == nullptr) {
        engine::logError("hall", "hall: \"%s\" does not load; the day cannot go on",
                         CHECK_IN_LAYOUT);
        return;
    }
    popPanel_->addChild(card_);
    const engine::Size window = getWindowSize();
    if (Widget* centre = widget(card_, "Img_Center")) {
        centre->setPosition(window.width * 0.5f, window.height * 0.55f);
        // The card pops up from nothing to slightly over full size and settles at 1.0, in 0.2
        // seconds altogether.
        centre->setScale(0.0f);
        centre->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.05f),
                                                   engine::ScaleTo::create(0.1f, 1.0f)));
    }
    Widget* dot1 = widget(card_, "Img_Dot1");
    Widget* dot2 = widget(card_, "Img_Dot2");
    // The swipe hint waits a second, until the card has finished popping up, and is left out if
    // either dot or the guide form is missing.
    delayExecute(card_, 1.0f, [dot1, dot2] {
        if (UIGuideForm* hint = UIGuideForm::find();
            hint != nullptr && dot1 != nullptr && dot2 != nullptr) {
            hint->showSlideGuide(GTools::toWorldPoint(dot1), GTools::toWorldPoint(dot2));
        }
    });
    if (Widget* page = widget(card_, "Img_CheckIn_Page")) {
        page->setTouchEnabled(true);
        NodeHomeData::setHomePosition(page);
        // 1 stands for check-out and 0 for check-in.
        page->setTag(checkOut ? 1 : 0);
        page->addTouchEventListener(this, &HallForm::onTouchCheckInPage);
        // The check-out card shows the arrival time stored by the morning's card. The check-in
        // card starts with both labels hidden, and the time for the current swipe is filled in
        // only when the page is stamped.
        const std::string checkInTime =
            checkOut
                ? store()->getStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKIN_TIME))
                : std::string();
        setLabel(engine::ui::findWidgetByName(page, "Label_CheckIn_Time"), checkInTime, checkOut);
        setLabel(engine::ui::findWidgetByName(page, "Label_CheckOut_Time"), "", false);
    }
    if (Widget* machine = widget(card_, "Img_CheckIn")) {
        // The skeleton added below keeps its own opacity, whatever opacity the machine picture
        // has.
        machine->setCascadeOpacityEnabled(false);
        if (auto* skeleton = engine::SkeletonAnimation::create("skeleton/checkin/dakaji.json",
                                                               "skeleton/checkin/dakaji.atlas")) {
            skeleton->setAnimation(0, "daiji", true);
            machine->addChild(skeleton, 1, CLOCK_MACHINE_TAG);
        }
    }
    VexoSDK::getInstance()->hideBannerAD();
}

// Waits for a downward swipe on the page, then plays the whole stamping as one sequence: 1 second
// down, 1.5 seconds in the machine, 1 second back up and a pause of 2 seconds, so the card begins
// to close 5.5 seconds after the swipe. Only Moved events count, so the stamp starts during the
// drag, not on release.
void HallForm::onTouchCheckInPage(engine::Ref* sender, Widget::TouchEventType type) {
    auto* page = dynamic_cast<Widget*>(sender);
    if (page == nullptr || type != Widget::TouchEventType::Moved || !page->isTouchEnabled()) {
        return;
    }
    const engine::Vec2 began = page->getTouchBeganPosition();
    const engine::Vec2 moved = page->getTouchMovePosition();
    // Y grows upwards, so a downward swipe has the smaller y. A touch that began at y 500 counts
    // once it reaches 500 minus SWIPE_DISTANCE or lower; sideways movement plays no part.
    if (!(moved.y < began.y) || began.y - moved.y < SWIPE_DISTANCE) {
        return;
    }
    const bool checkOut = page->getTag() == 1;
    if (UIGuideForm* hint = UIGuideForm::find()) {
        hint->hideTrack();
    }
    SoundManage::getInstance()->playSound(SOUND_CLOCK_IN);
    // Further move events of the same drag would pass the distance test too. With touch off they
    // are turned away at the top, so the sequence runs once per card.
    page->setTouchEnabled(false);
    Widget* card = card_;
    Widget* machine = engine::ui::findWidgetByName(card, "Img_CheckIn");
    page->runAction(engine::Sequence::create(
        engine::MoveBy::create(1.0f, engine::Vec2(0.0f, -200.0f)),
        engine::CallFunc::create([machine] {
            if (machine != nullptr) {
                if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(
                        machine->getChildByTag(CLOCK_MACHINE_TAG))) {
                    // The stamping animation plays once, with the idle loop queued behind it.
                    skeleton->setAnimation(0, "animation", false);
                    skeleton->addAnimation(0, "daiji", true, 0.0f);
                }
            }
            if (UIGuideForm* hint = UIGuideForm::find()) {
                hint->hideTrack();
            }
        }),
        engine::DelayTime::create(1.5f), engine::CallFunc::create([page, checkOut] {
            // The time is read when the page is stamped, not when the swipe began. One string goes
            // to both the label and the store, so the two cannot differ, and the stored check-in
            // time is what the evening card shows.
            const std::string now = GTools::currentTime();
            setLabel(engine::ui::findWidgetByName(
                         page, checkOut ? "Label_CheckOut_Time" : "Label_CheckIn_Time"),
                     now, true);
            store()->setStringForKey(
                SaveMapping::getSaveKey(checkOut ? SAVE_ID_STRING_CHECKOUT_TIME
                                                 : SAVE_ID_STRING_CHECKIN_TIME),
                now);
        }),
        engine::MoveBy::create(1.0f, engine::Vec2(0.0f, 200.0f)),
        engine::CallFunc::create([this, page, checkOut] {
            addParticleOnNode(STAR_PARTICLE, this, GTools::toWorldPoint(page), PARTICLE_Z);
            if (checkOut) {
                SoundManage::getInstance()->playSound(SOUND_OPENING);
            }
        }),
        engine::DelayTime::create(2.0f), engine::CallFunc::create([this, checkOut] {
            closeCard([this, checkOut] {
                if (UIGuideForm* hint = UIGuideForm::find()) {
                    hint->hideTrack();
                }
                // Here the two cards part: check-out ends the day, while check-in leads to the
                // floor cleaning.
                if (checkOut) {
                    finishOneDay(nullptr);
                } else {
                    showShopCleaningMode();
                }
            });
        })));
}

// Closes the current card with its animation and then runs done. With no card done runs at once,
// so the day does not depend on a card being there.
void HallForm::closeCard(std::function<void()> done) {
    Widget* card = card_;
    if (card == nullptr) {
        done();
        return;
    }
    closeFormAction(card, false, "Panel_Bg", "Img_Center",
                    [this, card, done = std::move(done)](engine::Node*) {
                        // Another card may have taken its place while this one was closing; card_
                        // is cleared only if it still names the card that closed.
                        if (card_ == card) {
                            card_ = nullptr;
                        }
                        if (popPanel_ != nullptr) {
                            // The panel has to be hidden before done runs. After check-in done
                            // starts the cleaning, which shows this same panel again with the mop
                            // on it; in the reverse order the mop would vanish.
                            popPanel_->setVisible(false);
                        }
                        done();
                    });
}

// ---- Chore signs and the opening board ------------------------------------------------------

void HallForm::addSign(const std::string& touchPanel, HALL_JOB code) {
    Widget* panel = touchPanel_ != nullptr ? widget(touchPanel_, touchPanel) : nullptr;
    auto* sign = engine::SkeletonAnimation::create("skeleton/tips/tishikuang.json",
                                                   "skeleton/tips/tishikuang.atlas");
    if (sign == nullptr || panel == nullptr || gamePanel_ == nullptr) {
        return;
    }
    sign->setAnimation(0, "animation", true);
    sign->setTag(code);
    sign->setName(code == HALL_JOB_MATCH_GAME ? "Sign_Closing" : "Sign_Chore");
    const engine::Vec2 world = GTools::toWorldPoint(panel);
    const engine::Size size = panel->getContentSize();
    // The sign stands in the middle of the panel's width and at 30 percent of its height. For a
    // panel of 200 by 100 at world point (300, 50), unscaled, that is (400, 80).
    sign->setPosition(world.x + size.width * panel->getScaleX() / 2.0f,
                      world.y + size.height * panel->getScaleY() * 0.3f);
    gamePanel_->addChild(sign, SIGN_Z);
    signs_.push_back(sign);
}

bool HallForm::hasSign(int code) const {
    return std::any_of(signs_.begin(), signs_.end(),
                       [code](const auto* sign) { return sign->getTag() == code; });
}

// The day's chore decides where the sign goes. Its code comes back through finishChore when the
// chore is done.
void HallForm::showDailyWorkBeforeShopOpened() {
    const HALL_JOB chore = choreOfDay(gameDay());
    addSign(chore == HALL_JOB_SHOW_WINDOW ? "Panel_Window" : "Panel_Touch_2", chore);
}

void HallForm::showDailyWorkAfterShopClosed() {
    // The closing job uses the same sign list as the morning chore; what follows its completion
    // depends on the phase, not on the sign.
    addSign("Panel_Touch_1", HALL_JOB_MATCH_GAME);
}

// Shows the opening board between the last morning chore and the first customer. The shop does not
// open here but when the board is closed, unless the layout fails to load.
void HallForm::showShopOpenAnimation() {
    const bool nativeAd = VexoSDK::getInstance()->HaveNativeAd();
    const engine::Size window = getWindowSize();
    const engine::Vec2 centre(window.width / 2.0f, window.height / 2.0f);
    addParticleOnNode(STAR_PARTICLE, this, centre, 20);
    SoundManage::getInstance()->playSound(SOUND_OPENING);
    removeCard();
    if (popPanel_ == nullptr) {
        return;
    }
    popPanel_->setVisible(true);
    card_ = engine::ui::LayoutLoader::load(NEW_DAY_LAYOUT);
    if (card_ == nullptr) {
        engine::logError("hall", "hall: \"%s\" does not load; the shop opens at once",
                         NEW_DAY_LAYOUT);
        // Without a board there is no button to press, so the steps of onTouchCloseOpenBoard are
        // done here directly; otherwise no customer would ever come.
        popPanel_->setVisible(false);
        phase_ = HALL_PHASE_OPEN;
        createHeros(0.0f);
        startSpawning();
        return;
    }
    popPanel_->addChild(card_);
    Widget* board = widget(card_, "Img_Center");
    if (board != nullptr) {
        board->setPosition(centre);
        // With cascading off, an opacity of 0 hides only the board's own picture; its children
        // stay visible.
        board->setCascadeOpacityEnabled(false);
        board->setOpacity(0);
    }
    Widget* boardPanel = widget(card_, "Panel_Board");
    Widget* up = widget(card_, "Panel_Board_Up");
    Widget* down = widget(card_, "Panel_Board_Down");
    // Room for the native ad is made only when all the parts exist: the board rises by 40, the
    // upper part sits on top of the board panel and the lower part hangs directly below it.
    // Otherwise the layout keeps its own positions.
    if (nativeAd && board != nullptr && boardPanel != nullptr && up != nullptr && down != nullptr) {
        board->setPositionY(board->getPositionY() + 40.0f);
        up->setPositionY(boardPanel->getContentSize().height);
        down->setPositionY(-down->getContentSize().height);
        const engine::Rect rect = GTools::toWorldRect(boardPanel);
        // The ad is inset by 25 at the left and right and by 15 at the top and bottom. A panel of
        // 400 by 300 at (100, 200) gives an ad of 350 by 270 at (125, 215).
        VexoSDK::getInstance()->ShowNativeAdWithRect(
            static_cast<int>(rect.origin.x + 25.0f), static_cast<int>(rect.origin.y + 15.0f),
            static_cast<int>(rect.size.width - 50.0f), static_cast<int>(rect.size.height - 30.0f));
    }
    if (Widget* title = widget(up, "Img_Title")) {
        if (auto* plate = engine::SkeletonAnimation::create("skeleton/menpai/menpai.json",
                                                            "skeleton/menpai/menpai.atlas")) {
            plate->setAnimation(0, "animation_open", false);
            plate->addAnimation(0, "animation_open2", true, 0.0f);
            const engine::Size size = title->getContentSize();
            plate->setPosition(size.width * title->getScaleX() / 2.0f,
                               size.height * title->getScaleY() / 2.0f);
            plate->setScale(0.5f);
            title->addChild(plate);
        }
    }
    if (Widget* close = widget(down, "Img_Close")) {
        // The localized "Ok" is a text, so it is the button's caption, not a picture.
        GTools::setLocalText(close, "Txt_Msg_Ok");
        close->setTouchEnabled(true);
        close->addTouchEventListener(this, &HallForm::onTouchCloseOpenBoard);
        // The button appears only after a delay of one second.
        delayShowNode(close, 1.0f, FORM_SHOW_SPEED_NORMAL, false);
    }
    VexoSDK::getInstance()->hideBannerAD();
}

void HallForm::onTouchCloseOpenBoard(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    // Closing takes time, and a second press during it would open the shop twice.
    button->setTouchEnabled(false);
    VexoSDK::getInstance()->HideNativeAd();
    closeCard([this] {
        // createHeros does nothing outside the open phase, so the phase has to change first. The
        // first customer then comes at once and the timer brings the others.
        phase_ = HALL_PHASE_OPEN;
        createHeros(0.0f);
        startSpawning();
    });
}

// Tries for another customer every 10 seconds. The calls go on after the last customer has come,
// and createHeros turns them away until finishOneDay removes the timer by its key.
void HallForm::startSpawning() {
    schedule([this](float dt) { createHeros(dt); }, 10.0f, SPAWN_KEY);
}

namespace {

constexpr int CLOTH_IDS = 24;
constexpr int FABRIC_IDS = 12;
constexpr int TAILOR_ROLES = 4;
// Limit on random draws before drawFree falls back to a search in order.
constexpr int MAX_REDRAWS = 64;
constexpr int SOUND_TAKE_ORDER = 11;
constexpr float CUSTOMER_SCALE = 0.75f;
constexpr float ORDER_SWITCH_DELAY = 1.0f;
// A negative order draws the customers behind siblings of order 0 and above, such as the signs at
// 10.
constexpr int CUSTOMER_Z = -9;

int gameRandom() {
    return std::rand();
}

}  // namespace

// Picks a value from offset to offset + range - 1 that is not taken. It draws up to 64 times, then
// takes the first free value in order. With range 4, offset 0 and 0, 1 and 2 taken, the result is
// 3 however the draws fall. If everything is taken, the last drawn value comes back although it is
// in use. range must be at least 1 and draw must not return negative numbers.
int HallForm::drawFree(int range, int offset, const std::function<bool(int)>& taken,
                       const std::function<int()>& draw) {
    int value = draw() % range + offset;
    for (int draws = 1; taken(value) && draws < MAX_REDRAWS; ++draws) {
        value = draw() % range + offset;
    }
    // The loop is skipped when the draws found a free value, and it ends as soon as a free
    // candidate replaces a taken one.
    for (int candidate = offset; taken(value) && candidate < offset + range; ++candidate) {
        if (!taken(candidate)) {
            value = candidate;
        }
    }
    return value;
}

// Adds at most one customer per call, from the opening and then from the timer. It stops by itself
// once the day's number is reached or the shop is no longer open. The number of customers so far
// is the index of the new one in the day's table.
void HallForm::createHeros(float /*dt*/) {
    const int count = GetMaxTaskPerDay();
    const int n = static_cast<int>(customers_.size());
    if (phase_ != HALL_PHASE_OPEN || n >= count || gamePanel_ == nullptr) {
        return;
    }
    const int day = std::min(std::max(gameDay(), 1), LAST_PLANNED_DAY);
    TaskModel* task = ItemList::getInstance()->getTaskByID(day);
    if (task == nullptr) {
        return;  // GetMaxTaskPerDay has told
    }
    const std::vector<TaskModel::ClothOrder> orders = task->getClothData();
    ItemList* items = ItemList::getInstance();
    RoleArmature* customer = nullptr;
    int goPath = 1;
    int cloth = 0;
    int fabric = 0;
    // On a day with a parcel the last customer brings it. With 4 customers that is the one at
    // index 3: role 4 or 5 at random, way 9, and no cloth or fabric, so both stay 0.
    if (n == count - 1 && task->getIsShowExpress()) {
        customer = RoleArmature::create(items->getRoleByID(4 + (std::rand() & 1)));
        goPath = 9;
    } else {
        // Only a scripted day takes its orders from the table; every tailoring customer orders a
        // garment, never the parcel.
        if (task->getIsControl() && n < static_cast<int>(orders.size())) {
            cloth = orders[n].first;
            fabric = orders[n].second;
        } else {
            // The garment, 1 to 24, differs from those of the other customers in the list. The
            // fabric, 1 to 12, is drawn freely and may repeat.
            cloth = drawFree(
                CLOTH_IDS, 1,
                [this](int id) {
                    return std::any_of(customers_.begin(), customers_.end(),
                                       [id](RoleArmature* c) { return c->getClothID() == id; });
                },
                gameRandom);
            fabric = std::rand() % FABRIC_IDS + 1;
        }
        // Roles 0 to 3 are each used once. GetMaxTaskPerDay allows at most four customers, so a
        // free role is left for each of them.
        const int role = drawFree(
            TAILOR_ROLES, 0,
            [this](int id) {
                return std::any_of(customers_.begin(), customers_.end(), [id](RoleArmature* c) {
                    return c->getRole() != nullptr && c->getRole()->getID() == id;
                });
            },
            gameRandom);
        const int k = drawFree(
            4, 0,
            [this](int way) {
                return std::any_of(customers_.begin(), customers_.end(), [way](RoleArmature* c) {
                    return c->getGoPathID() == 2 * way + 1;
                });
            },
            gameRandom);
        // Ways in are odd and the way back is the next even number: a k of 2 gives way 5 in and
        // way 6 back. The four ways are 1, 3, 5 and 7, so they never meet the parcel's 9. The
        // first customer takes way 1 whatever was drawn.
        goPath = customers_.empty() ? 1 : 2 * k + 1;
        customer = RoleArmature::create(items->getRoleByID(role));
    }
    if (customer == nullptr) {
        engine::logWarning("hall", "hall: customer %d of the day cannot be created", n + 1);
        return;
    }
    customer->setGoPathID(goPath);
    customer->setGobackPathID(goPath + 1);
    customer->setCloth(cloth, fabric);
    gamePanel_->addChild(customer, CUSTOMER_Z);
    customer->startGo();
    customer->setTouchCallback([this](engine::Node* node, Widget::TouchEventType type) {
        onTouchHeroCallback(node, type);
    });
    // From here on the customer counts towards the day's number, and its garment, role and way are
    // taken for those who follow.
    customers_.push_back(customer);
    customer->setRoleScale(CUSTOMER_SCALE);
}

// Takes a customer's order and opens the matching window a second later. Only one order can be
// open: while the player has a current role, touches on customers are ignored until finishJob or
// denyJob resets the player. That check also makes the touch type irrelevant, since the first
// event takes the order and the rest of the touch is turned away.
void HallForm::onTouchHeroCallback(engine::Node* sender, Widget::TouchEventType /*type*/) {
    auto* customer = dynamic_cast<RoleArmature*>(sender);
    Player* player = Player::getInstance();
    if (customer == nullptr || player->getCurrentRole() != nullptr) {
        return;
    }
    SoundManage::getInstance()->playSound(SOUND_TAKE_ORDER);
    player->setCurrentRole(customer);
    customer->acceptOrder();
    const bool express = customer->getRole() != nullptr && customer->getRole()->getRoleType() != 0;
    player->setGameMode(express ? GAME_MODE_EXPRESS : GAME_MODE_TAILOR);
    player->setCustomClothID(customer->getClothID());
    player->setCustomMaterialID(customer->getMaterialID());
    // The step captures nothing and asks for the running scene and the game mode when it fires. If
    // no game scene is running by then, nothing is opened.
    delayDayStep(ORDER_SWITCH_DELAY, [] {
        if (GameScene* scene = GameScene::getRunningGameScene()) {
            scene->showWinForm(Player::getInstance()->getGameMode() != GAME_MODE_TAILOR
                                   ? WINDOW_ID_GIFT_BOX
                                   : WINDOW_ID_FITTING_ROOM);
        }
    });
}

// Stores the outcome of the current order as text, so it has to run before the player is reset.
// format receives the role id and the pay, in that order: role 2 and a pay of 150 with "{%d,%d}"
// give "{2,150}". A format that uses only the first is allowed, as printf ignores surplus
// arguments.
void HallForm::recordJob(const char* format, int pay) {
    RoleArmature* customer = Player::getInstance()->getCurrentRole();
    if (customer == nullptr || customer->getRole() == nullptr) {
        return;
    }
    // Four records a day, under 13 to 16: a later job has no slot and never touches the game day.
    if (jobCount_ < 1 || jobCount_ > MAX_CUSTOMERS) {
        engine::logWarning("hall", "hall: job %d of the day has no record slot", jobCount_);
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, format, customer->getRole()->getID(), pay);
    // Callers raise jobCount_ first, so job 1 lands in the id right after the check-out time and
    // job 4 in the fourth one after it.
    const SAVE_ID id = static_cast<SAVE_ID>(SAVE_ID_STRING_CHECKOUT_TIME + jobCount_);
    store()->setStringForKey(SaveMapping::getSaveKey(id), text);
    store()->flush();
}

// Number of customers for today, always from 1 to 4. The lower bound matters because the day
// closes when the job count reaches this number, and that takes at least one customer. A missing
// task also gives 1.
int HallForm::GetMaxTaskPerDay() {
    // Day 0 becomes 1 and day 9 becomes 5, the same mapping createHeros uses, so both read the
    // same task.
    const int day = std::min(std::max(gameDay(), 1), LAST_PLANNED_DAY);
    TaskModel* task = ItemList::getInstance()->getTaskByID(day);
    if (task == nullptr) {
        engine::logWarning("hall", "hall: no daily task %d; the day has one customer", day);
        return 1;
    }
    const int count = task->getCustomCount();
    // Four roles, four ways in and four day records: a damaged table cannot ask for more.
    if (count < 1 || count > MAX_CUSTOMERS) {
        engine::logWarning("hall", "hall: daily task %d asks for %d customers; %d are used", day,
                           count, std::clamp(count, 1, MAX_CUSTOMERS));
    }
    return std::clamp(count, 1, MAX_CUSTOMERS);
}

// ---- Jobs -----------------------------------------------------------------------------------

void HallForm::finishChore(int code) {
    const auto found = std::find_if(signs_.begin(), signs_.end(),
                                    [code](auto* sign) { return sign->getTag() == code; });
    if (found != signs_.end()) {
        engine::SkeletonAnimation* sign = *found;
        // The pointer was copied out because erasing makes the iterator invalid. The list lets go
        // first, so it never holds a sign that has left its parent.
        signs_.erase(found);
        sign->removeFromParent();
    }
    if (!signs_.empty()) {
        return;
    }
    if (phase_ == HALL_PHASE_PRE_WORK) {
        showShopOpenAnimation();
    } else if (phase_ == HALL_PHASE_CLOSED) {
        showStatsticForm();
    }
}

// One entry point for two kinds of job, told apart by the sender. In the open phase a sender
// without a number means a finished order; before opening and after closing the sender must carry
// the chore's code, 0 or more. Other combinations are ignored.
void HallForm::finishJob(engine::Ref* sender) {
    auto* code = dynamic_cast<engine::Integer*>(sender);
    if (phase_ == HALL_PHASE_OPEN) {
        if (code != nullptr) {
            return;
        }
        // The count is raised before recordJob, which uses it to pick the slot, and the reset
        // comes after it, since the record needs the current role and the bonus.
        ++jobCount_;
        if (RoleArmature* customer = Player::getInstance()->getCurrentRole()) {
            customer->happyAndGoBack();
            recordJob("{%d,%d}", Player::getInstance()->getBonusCoin());
        }
        Player::getInstance()->reset();
        if (jobCount_ >= GetMaxTaskPerDay()) {
            closingStep();
        }
        return;
    }
    if ((phase_ == HALL_PHASE_PRE_WORK || phase_ == HALL_PHASE_CLOSED) && code != nullptr &&
        code->getValue() >= 0) {
        finishChore(code->getValue());
    }
}

// A refused order uses up a customer of the day just as a finished one does, with a pay of 0 in
// its record. A day can therefore close with every order refused.
void HallForm::denyJob(engine::Ref* /*sender*/) {
    ++jobCount_;
    if (RoleArmature* customer = Player::getInstance()->getCurrentRole()) {
        customer->denyAndGoBack();
        recordJob("{%d, 0}", 0);
    }
    Player::getInstance()->reset();
    if (jobCount_ >= GetMaxTaskPerDay()) {
        closingStep();
    }
}

// Finishes a chore as if the morning had begun, even when the hall is still in the new phase.
// finishChore goes on to the opening board only in the pre-work phase, so that phase is lent for
// the call.
void HallForm::checkfinishDailyPreWork(engine::Ref* sender) {
    auto* code = dynamic_cast<engine::Integer*>(sender);
    if ((phase_ == HALL_PHASE_NEW || phase_ == HALL_PHASE_PRE_WORK) && code != nullptr &&
        code->getValue() >= 0) {
        const int saved = phase_;
        phase_ = HALL_PHASE_PRE_WORK;
        finishChore(code->getValue());
        // The old phase comes back only if finishChore left the lent one in place. When the board
        // does not load, the shop opens at once, and putting the old phase back would undo that.
        if (phase_ == HALL_PHASE_PRE_WORK) {
            phase_ = saved;
        }
    }
}

// Runs when the day's last order is done. The phase changes at once, so the spawn timer adds
// nobody during the two seconds before the closing sign appears.
void HallForm::closingStep() {
    phase_ = HALL_PHASE_CLOSED;
    delayDayStep(CLOSING_DELAY, [this] {
        Player::getInstance()->setIsFinishAllTask(true);
        showDailyWorkAfterShopClosed();
    });
}

void HallForm::showStatsticForm() {
    // The board lives on the game scene; without one (or without the board) the day still has to
    // end, so it goes straight on to the check-out card.
    StasticForm* board =
        GameScene::getRunningGameScene() != nullptr ? StasticForm::create() : nullptr;
    if (board == nullptr) {
        showCheckOutLayer();
        return;
    }
    // The board hangs on the game scene and reports back later. The weak reference lets its
    // callback find out whether the hall still exists, where a plain this could point to a
    // destroyed form.
    engine::WeakRef<HallForm> hall(this);
    board->setCallfunc([hall] {
        if (HallForm* alive = hall.get()) {
            alive->showCheckOutLayer();
        }
    });
    board->show();
}

// Last step of the day, reached when the check-out card has closed. The records are emptied and
// the day number goes up by one immediately, while only the change of scene waits half a second.
void HallForm::finishOneDay(engine::Ref* /*sender*/) {
    phase_ = HALL_PHASE_CLOSED;
    // Ends the calls that startSpawning set up under the same key.
    unschedule(SPAWN_KEY);
    // The day's records go together with the day's increment, so no dropped delay can carry
    // them into the next day.
    for (SAVE_ID id : {SAVE_ID_STRING_ROLE1_DATA, SAVE_ID_STRING_ROLE2_DATA,
                       SAVE_ID_STRING_ROLE3_DATA, SAVE_ID_STRING_ROLE4_DATA}) {
        store()->setStringForKey(SaveMapping::getSaveKey(id), "");
    }
    SaveManage::getInstance()->setIntSave(SAVE_ID_INT_GAME_DAYS, gameDay() + 1);
    Player::getInstance()->reset();
    // Flushes the store before the scene is replaced. The step captures nothing from the hall,
    // which the new scene takes the place of.
    delayDayStep(FINAL_STEP_DELAY, [] {
        store()->flush();
        if (NightScene* night = NightScene::scene()) {
            engine::Director::getInstance()->replaceScene(
                engine::TransitionFade::create(NIGHT_FADE_SECONDS, night));
        } else if (GameScene* next = GameScene::scene()) {
            // Without the night the next day still starts.
            engine::Director::getInstance()->replaceScene(next);
        }
    });
}
