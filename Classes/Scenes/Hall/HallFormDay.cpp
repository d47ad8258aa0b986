// The hall's day: the check-in and check-out cards, the chore signs, the opening board, the
// finished and refused jobs, the closing step and the end of the day.
#include <algorithm>
#include <cstdio>

#include "Common/GTools.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/ItemList.h"
#include "Entity/TaskModel.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/UIGuideForm.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "Scenes/Hall/HallForm.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

using engine::ui::Widget;

namespace {

// Drives one working day of the hall as a chain of steps, each started by the end of the one
// before. The check-in card leads to the morning chore, its finished sign to the opening board,
// and closing the board to the open shop. Finished and refused jobs are counted until the day's
// quota closes the shop; then come the closing chore, the check-out card, the saved day count and
// a fresh scene. The phase decides what a finished job means, card_ names the card on the pop
// panel, and signs_ holds the chores still to do.
constexpr const char* CHECK_IN_LAYOUT = "ui/UI_CheckIn.csb";
constexpr const char* NEW_DAY_LAYOUT = "ui/UI_Hall_NewDay.csb";
constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
// startSpawning and finishOneDay must use the same key, or the repeating timer would not be found
// and stopped.
constexpr const char* SPAWN_KEY = "hall.createHeros";
// Set on the clock skeleton in showTimeCard; the swipe finds the skeleton again by this tag.
constexpr int CLOCK_MACHINE_TAG = 1000;
constexpr int SOUND_CLOCK_IN = 37;
constexpr int SOUND_OPENING = 14;
constexpr int SIGN_Z = 10;
constexpr int PARTICLE_Z = 100;
constexpr int MAX_CUSTOMERS = 4;
constexpr int LAST_PLANNED_DAY = 5;
constexpr float CHECK_IN_DELAY = 0.5f;
constexpr float CLOSING_DELAY = 2.0f;
constexpr float FINAL_STEP_DELAY = 0.5f;

// Looked up at each use instead of being kept, so callers test the result for null each time.
UIGuideForm* guide() {
    return dynamic_cast<UIGuideForm*>(UIManager::getInstance()->findForm(WINDOW_ID_GUIDE));
}

// Tries the three text widget classes in turn. A widget of another class keeps its content but
// still gets the visibility, and a null label is ignored, so a name missing from the layout does
// not stop the card.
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

// Gives 0 when no day is saved; choreOfDay and GetMaxTaskPerDay both treat that as day 1.
int gameDay() {
    return SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0);
}

}  // namespace

// Chores alternate by day: 0 and 1 both count as 1, and (1 - 1) % 2 is 0, the show window; day 2
// gives 1, the tidy room; day 3 is the show window again.
HALL_JOB HallForm::choreOfDay(int day) {
    const int counted = day < 2 ? 1 : day;
    return (counted - 1) % 2 == 0 ? HALL_JOB_SHOW_WINDOW : HALL_JOB_TIDY_ROOM;
}

// Runs a step of the day later. pendingDaySteps_ goes up at once and down just before the step
// runs, so it is above zero while a step waits, and a step that queues another one is no longer
// counted itself.
void HallForm::delayDayStep(float delay, std::function<void()> step) {
    ++pendingDaySteps_;
    delayExecute(this, delay, [this, step = std::move(step)] {
        --pendingDaySteps_;
        step();
    });
}

// ---- Preparing the day and the cards --------------------------------------------------------

void HallForm::newDayPrepare() {
    built_ = true;
    Player::getInstance()->reset();
    // finishJob and denyJob compare this count with the day's quota, so it has to start from zero
    // each day.
    jobCount_ = 0;
    delayDayStep(CHECK_IN_DELAY, [this] { showCheckInLayer(); });
}

void HallForm::removeCard() {
    if (card_ != nullptr) {
        card_->removeFromParent();
        // Cleared together with the removal, so card_ does not keep pointing at a node that its
        // parent has let go.
        card_ = nullptr;
    }
}

void HallForm::showCheckInLayer() {
    // Set before the card appears: finishChore opens the shop only in this phase.
    phase_ = HALL_PHASE_PRE_WORK;
    showTimeCard(false);
}

void HallForm::showCheckOutLayer() {
    showTimeCard(true);
}

void HallForm::showTimeCard(bool checkOut) {
    // Drops the previous card first, so one card at most is held in card_.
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
        // Starts at nothing so that the two scale steps make a pop: up to 1.05 in 0.1 s, then back
        // to 1.0 in another 0.1 s.
        centre->setScale(0.0f);
        centre->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.05f),
                                                   engine::ScaleTo::create(0.1f, 1.0f)));
    }
    Widget* dot1 = widget(card_, "Img_Dot1");
    Widget* dot2 = widget(card_, "Img_Dot2");
    // After one second the 0.2 s pop is over, so the world positions of the dots are read once the
    // card has come to rest.
    delayExecute(card_, 1.0f, [dot1, dot2] {
        if (UIGuideForm* hint = guide(); hint != nullptr && dot1 != nullptr && dot2 != nullptr) {
            hint->showSlideGuide(GTools::toWorldPoint(dot1), GTools::toWorldPoint(dot2));
        }
    });
    if (Widget* page = widget(card_, "Img_CheckIn_Page")) {
        page->setTouchEnabled(true);
        NodeHomeData::setHomePosition(page);
        // The listener's signature has no room for the kind of card, so the tag carries it: 1 for
        // check-out, 0 for check-in. onTouchCheckInPage reads it back.
        page->setTag(checkOut ? 1 : 0);
        page->addTouchEventListener(this, &HallForm::onTouchCheckInPage);
        // The check-out card shows the time stored at check-in; the check-in card starts with both
        // labels hidden.
        const std::string checkInTime =
            checkOut
                ? store()->getStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKIN_TIME))
                : std::string();
        setLabel(engine::ui::findWidgetByName(page, "Label_CheckIn_Time"), checkInTime, checkOut);
        setLabel(engine::ui::findWidgetByName(page, "Label_CheckOut_Time"), "", false);
    }
    if (Widget* machine = widget(card_, "Img_CheckIn")) {
        machine->setCascadeOpacityEnabled(false);
        if (auto* skeleton = engine::SkeletonAnimation::create("skeleton/checkin/dakaji.json",
                                                               "skeleton/checkin/dakaji.atlas")) {
            skeleton->setAnimation(0, "daiji", true);
            machine->addChild(skeleton, 1, CLOCK_MACHINE_TAG);
        }
    }
    VexoSDK::getInstance()->hideBannerAD();
}

// Reacts to Moved, so the swipe counts as soon as it is long enough, without waiting for the
// finger to lift. The enabled test drops the further Moved events of a drag that has already been
// accepted.
void HallForm::onTouchCheckInPage(engine::Ref* sender, Widget::TouchEventType type) {
    auto* page = dynamic_cast<Widget*>(sender);
    if (page == nullptr || type != Widget::TouchEventType::Moved || !page->isTouchEnabled()) {
        return;
    }
    const engine::Vec2 began = page->getTouchBeganPosition();
    const engine::Vec2 moved = page->getTouchMovePosition();
    // y grows upwards, so a downward swipe lowers it. Going from 400 to 300 gives a distance of
    // 100 to compare with SWIPE_DISTANCE; an upward or level move is turned away by the first
    // test.
    if (!(moved.y < began.y) || began.y - moved.y < SWIPE_DISTANCE) {
        return;
    }
    const bool checkOut = page->getTag() == 1;
    if (UIGuideForm* hint = guide()) {
        hint->hideTrack();
    }
    SoundManage::getInstance()->playSound(SOUND_CLOCK_IN);
    // Switched off before the sequence starts, or the rest of the same drag would start it again.
    page->setTouchEnabled(false);
    Widget* card = card_;
    Widget* machine = engine::ui::findWidgetByName(card, "Img_CheckIn");
    // One sequence keeps the steps in order: 1 s down, the clock's animation, a 1.5 s wait, the
    // stamp, 1 s back up by the same 200 units, the stars, and a 2 s wait. The card therefore
    // begins to close 5.5 s after the swipe.
    page->runAction(engine::Sequence::create(
        engine::MoveBy::create(1.0f, engine::Vec2(0.0f, -200.0f)),
        engine::CallFunc::create([machine] {
            if (machine != nullptr) {
                if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(
                        machine->getChildByTag(CLOCK_MACHINE_TAG))) {
                    // Plays the stamping clip once and queues the idle clip behind it, so the
                    // machine returns to its loop by itself.
                    skeleton->setAnimation(0, "animation", false);
                    skeleton->addAnimation(0, "daiji", true, 0.0f);
                }
            }
            if (UIGuideForm* hint = guide()) {
                hint->hideTrack();
            }
        }),
        engine::DelayTime::create(1.5f), engine::CallFunc::create([page, checkOut] {
            // Read once, so the label and the saved value hold the same string. It is the time of
            // the stamp, 2.5 s after the swipe.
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
            // The next step goes in as the callback, so it starts only after card_ is cleared and
            // the pop panel is hidden.
            closeCard([this, checkOut] {
                if (UIGuideForm* hint = guide()) {
                    hint->hideTrack();
                }
                if (checkOut) {
                    finishOneDay(nullptr);
                } else {
                    showShopCleaningMode();
                }
            });
        })));
}

// Closes the current card and then runs done. With no card up, done runs at once, so the day moves
// on either way.
void HallForm::closeCard(std::function<void()> done) {
    Widget* card = card_;
    if (card == nullptr) {
        done();
        return;
    }
    closeFormAction(card, false, "Panel_Bg", "Img_Center",
                    [this, card, done = std::move(done)](engine::Node*) {
                        // Compared with the captured pointer, so a card that has taken its place
                        // in the meantime keeps its entry in card_.
                        if (card_ == card) {
                            card_ = nullptr;
                        }
                        if (popPanel_ != nullptr) {
                            popPanel_->setVisible(false);
                        }
                        // Must come last: the step may put up a new card and show the pop panel,
                        // which the lines above would otherwise clear and hide again.
                        done();
                    });
}

// ---- Chore signs and the opening board ------------------------------------------------------

void HallForm::addSign(const std::string& touchPanel, HALL_JOB code) {
    Widget* panel = touchPanel_ != nullptr ? widget(touchPanel_, touchPanel) : nullptr;
    auto* sign = engine::SkeletonAnimation::create("skeleton/tips/tishikuang.json",
                                                   "skeleton/tips/tishikuang.atlas");
    // Tested before anything is attached, so signs_ holds only signs that were added to
    // gamePanel_.
    if (sign == nullptr || panel == nullptr || gamePanel_ == nullptr) {
        return;
    }
    sign->setAnimation(0, "animation", true);
    // The job code doubles as the tag, by which finishChore finds the sign to remove.
    sign->setTag(code);
    sign->setName(code == HALL_JOB_MATCH_GAME ? "Sign_Closing" : "Sign_Chore");
    const engine::Vec2 world = GTools::toWorldPoint(panel);
    const engine::Size size = panel->getContentSize();
    // Half the scaled width across and 30% of the scaled height up. A panel of 200 by 100 at scale
    // 1, with its world point at (50, 80), puts the sign at (150, 110).
    sign->setPosition(world.x + size.width * panel->getScaleX() / 2.0f,
                      world.y + size.height * panel->getScaleY() * 0.3f);
    gamePanel_->addChild(sign, SIGN_Z);
    signs_.push_back(sign);
}

void HallForm::showDailyWorkBeforeShopOpened() {
    // Day 1 puts the sign on Panel_Window, day 2 on Panel_Touch_2.
    const HALL_JOB chore = choreOfDay(gameDay());
    addSign(chore == HALL_JOB_SHOW_WINDOW ? "Panel_Window" : "Panel_Touch_2", chore);
}

void HallForm::showDailyWorkAfterShopClosed() {
    addSign("Panel_Touch_1", HALL_JOB_MATCH_GAME);
}

// Puts up the opening board once the morning chores are done. The phase stays at pre-work while
// the board is up and changes to open when it closes.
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
        // Takes the same steps as closing the board does, so the shop opens even without its
        // picture.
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
        board->setCascadeOpacityEnabled(false);
        board->setOpacity(0);
    }
    Widget* boardPanel = widget(card_, "Panel_Board");
    Widget* up = widget(card_, "Panel_Board_Up");
    Widget* down = widget(card_, "Panel_Board_Down");
    // The ad needs the board and all three of its panels; if one is missing, the board keeps its
    // authored layout.
    if (nativeAd && board != nullptr && boardPanel != nullptr && up != nullptr && down != nullptr) {
        board->setPositionY(board->getPositionY() + 40.0f);
        // Moves the upper part to the top edge of the board panel and the lower part below its
        // bottom edge by its own height, which leaves the panel between them free for the ad.
        up->setPositionY(boardPanel->getContentSize().height);
        down->setPositionY(-down->getContentSize().height);
        // Measured after the board has moved up by 40, or the ad would sit 40 units too low.
        const engine::Rect rect = GTools::toWorldRect(boardPanel);
        // Insets the ad by 25 at each side and 15 at top and bottom. A panel of 400 by 300 at
        // (100, 200) gives 125, 215, 350 and 270; the casts cut off fractions.
        VexoSDK::getInstance()->ShowNativeAdWithRect(
            static_cast<int>(rect.origin.x + 25.0f), static_cast<int>(rect.origin.y + 15.0f),
            static_cast<int>(rect.size.width - 50.0f), static_cast<int>(rect.size.height - 30.0f));
    }
    if (Widget* title = widget(up, "Img_Title")) {
        if (auto* plate = engine::SkeletonAnimation::create("skeleton/menpai/menpai.json",
                                                            "skeleton/menpai/menpai.atlas")) {
            // The opening clip plays once, then the second one loops behind it.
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
        delayShowNode(close, 1.0f, FORM_SHOW_SPEED_NORMAL, false);
    }
    VexoSDK::getInstance()->hideBannerAD();
}

void HallForm::onTouchCloseOpenBoard(engine::Ref* sender, Widget::TouchEventType type) {
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr) {
        return;
    }
    // The press gives only the visual and sound feedback; the board closes on Ended, so a
    // cancelled touch changes nothing.
    if (type == Widget::TouchEventType::Began) {
        ButtonAction(button);
        SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
        return;
    }
    if (type != Widget::TouchEventType::Ended) {
        return;
    }
    // Stops a second tap during the closing action from running the opening steps twice.
    button->setTouchEnabled(false);
    // The ad was given a fixed rectangle, not a node, so it has to be hidden separately from the
    // card.
    VexoSDK::getInstance()->HideNativeAd();
    closeCard([this] {
        // From here on finishJob counts customers instead of looking for chore signs.
        phase_ = HALL_PHASE_OPEN;
        createHeros(0.0f);
        startSpawning();
    });
}

void HallForm::startSpawning() {
    // Repeats every 10 s. Both callers also run createHeros once themselves, so the first round
    // does not depend on this interval.
    schedule([this](float dt) { createHeros(dt); }, 10.0f, SPAWN_KEY);
}

void HallForm::createHeros(float /*dt*/) {
    // Customers join the hall with the customer characters; until then the open shop waits for
    // its jobs without visitors.
}

int HallForm::GetMaxTaskPerDay() {
    // Keeps the task id within 1 to 5: day 0 uses task 1, day 3 uses task 3, and day 9 uses task 5
    // again.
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
    // A count of 0 becomes 1 and a count of 7 becomes 4. The quota is thus at least one, and a day
    // cannot close before a job has been finished or refused.
    return std::clamp(count, 1, MAX_CUSTOMERS);
}

// ---- Jobs -----------------------------------------------------------------------------------

void HallForm::finishChore(int code) {
    // A code without a sign is no error: nothing is removed, and if no other sign is left the day
    // still takes its next step.
    const auto found = std::find_if(signs_.begin(), signs_.end(),
                                    [code](auto* sign) { return sign->getTag() == code; });
    if (found != signs_.end()) {
        engine::SkeletonAnimation* sign = *found;
        // The pointer is copied out first, because erase invalidates the iterator.
        signs_.erase(found);
        sign->removeFromParent();
    }
    // With several signs up, only the last one to go moves the day on.
    if (!signs_.empty()) {
        return;
    }
    // The same call ends the morning and the evening chores, and the phase tells which: pre-work
    // leads to the opening board, closed to the check-out. Other phases do nothing.
    if (phase_ == HALL_PHASE_PRE_WORK) {
        showShopOpenAnimation();
    } else if (phase_ == HALL_PHASE_CLOSED) {
        showStatsticForm();
    }
}

// The sender tells the kinds of job apart. While the shop is open, a customer's job comes without
// an Integer and one with an Integer is ignored; before and after opening, the Integer is the
// chore's code and must not be negative.
void HallForm::finishJob(engine::Ref* sender) {
    auto* code = dynamic_cast<engine::Integer*>(sender);
    if (phase_ == HALL_PHASE_OPEN) {
        if (code != nullptr) {
            return;
        }
        ++jobCount_;
        Player::getInstance()->reset();
        // The count goes up first, so with a quota of 3 the third job closes the shop.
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

// A refused customer uses up a place in the quota just as a served one does, so a day of refusals
// ends too.
void HallForm::denyJob(engine::Ref* /*sender*/) {
    ++jobCount_;
    Player::getInstance()->reset();
    if (jobCount_ >= GetMaxTaskPerDay()) {
        closingStep();
    }
}

void HallForm::checkfinishDailyPreWork(engine::Ref* sender) {
    auto* code = dynamic_cast<engine::Integer*>(sender);
    if ((phase_ == HALL_PHASE_NEW || phase_ == HALL_PHASE_PRE_WORK) && code != nullptr &&
        code->getValue() >= 0) {
        const int saved = phase_;
        // Set for the length of the call, so that finishChore takes its opening branch even if the
        // day was still in the new phase.
        phase_ = HALL_PHASE_PRE_WORK;
        finishChore(code->getValue());
        // Puts the old phase back only if finishChore left it alone. If the board's layout failed
        // to load, the shop is already open and must stay so.
        if (phase_ == HALL_PHASE_PRE_WORK) {
            phase_ = saved;
        }
    }
}

void HallForm::closingStep() {
    // Set at once and not after the delay, so finishJob counts no more customers during the two
    // seconds before the closing sign appears.
    phase_ = HALL_PHASE_CLOSED;
    delayDayStep(CLOSING_DELAY, [this] {
        Player::getInstance()->setIsFinishAllTask(true);
        showDailyWorkAfterShopClosed();
    });
}

void HallForm::showStatsticForm() {
    // The day's statistics popup is not in the game yet: the day goes on to the check-out card.
    engine::logInfo("hall", "hall: the statistics popup is not built yet; on to the check-out");
    showCheckOutLayer();
}

void HallForm::finishOneDay(engine::Ref* /*sender*/) {
    phase_ = HALL_PHASE_CLOSED;
    // The hall lives on for another half second until the scene is replaced, and no new round
    // should start in that time.
    unschedule(SPAWN_KEY);
    // The day's records go together with the day's increment, so no dropped delay can carry
    // them into the next day.
    for (SAVE_ID id : {SAVE_ID_STRING_ROLE1_DATA, SAVE_ID_STRING_ROLE2_DATA,
                       SAVE_ID_STRING_ROLE3_DATA, SAVE_ID_STRING_ROLE4_DATA}) {
        store()->setStringForKey(SaveMapping::getSaveKey(id), "");
    }
    // The new number also picks the next chore and quota: going from 3 to 4 changes the show
    // window to the tidy room.
    SaveManage::getInstance()->setIntSave(SAVE_ID_INT_GAME_DAYS, gameDay() + 1);
    Player::getInstance()->reset();
    delayDayStep(FINAL_STEP_DELAY, [] {
        // Flushed before the scene changes, so the new day count and the cleared records are
        // written out before the next day starts.
        store()->flush();
        // The night scene is not in the game yet: the next day starts in a fresh game scene.
        engine::logInfo("hall", "hall: the night scene is not built yet; the next day begins");
        if (GameScene* next = GameScene::scene()) {
            engine::Director::getInstance()->replaceScene(next);
        }
    });
}
