// The match game itself: the countdown, the waves of falling items, catching them in the
// basket, the score and its stars, the clock and the pause layer.
#include "GUI/Form/MatchGameForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/SoundManage.h"
#include "GUI/Base/NodeHomeData.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

constexpr const char* LOG_TAG = "match";
// Each key names one repeating call so that it can be stopped alone. Tick, wave and clock run for
// the length of the game; arrow and basket run only while a finger holds that control.
constexpr const char* KEY_TICK = "match.tick";
constexpr const char* KEY_WAVE = "match.wave";
constexpr const char* KEY_CLOCK = "match.clock";
constexpr const char* KEY_ARROW = "match.arrow";
constexpr const char* KEY_BASKET = "match.basket";

Widget* requireWidget(Widget* root, const std::string& name, const char* file) {
    return Form::requireLayoutWidget(root, name, LOG_TAG, file);
}

// A null widget or one of another type is passed over, since the cast then gives null. Values are
// padded to two digits: 5 becomes "05".
void setAtlasText(Widget* widget, int value) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(widget)) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", value);
        atlas->setString(text);
    }
}

bool isBombRow(int row) {
    // A row that brings no points counts as a bomb. drawWave relies on the table's order for this:
    // the rows it draws as balls are 0 to 2, and those it draws as bombs are 3 and 4.
    return MatchGameForm::MATCH_LEVEL_DATAS[row].score <= 0.0f;
}

// The rows of one wave's balls, drawn by the score as the game gets harder, then its bombs.
std::vector<int> drawWave(int score) {
    // Under 10 points a wave is one ball, under 30 two balls, under 50 two balls and perhaps a
    // bomb, and from 50 on three balls and perhaps a bomb. At a score of 35, for example, the
    // result holds two or three rows, with any bomb last.
    std::vector<int> rows;
    int bombs = 0;
    if (score < 10) {
        rows.push_back(std::rand() % 3);
    } else if (score < 30) {
        rows.push_back(std::rand() % 3);
        rows.push_back(std::rand() % 2);
    } else if (score < 50) {
        rows.push_back(std::rand() % 2);
        rows.push_back(std::rand() % 3);
        bombs = std::rand() % 2;
    } else {
        for (int i = 0; i < 3; ++i) {
            rows.push_back(std::rand() % 3);
        }
        bombs = std::rand() % 2;
    }
    for (int i = 0; i < bombs; ++i) {
        rows.push_back(3 + std::rand() % 2);
    }
    return rows;
}

}  // namespace

MatchGameForm::MatchGameForm() : Form(WINDOW_ID_MATCH_GAME) {
    // A notification can open the pause layer as well as the pause button. showPauseLayer ignores
    // it unless the game is being played, so one that comes during the countdown has no effect.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* sender) { showPauseLayer(sender); }, NOTIFY_PAUSE_GAME);
}

MatchGameForm::~MatchGameForm() {
    // The observer captures this, so it has to be gone before the form is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

MatchGameForm* MatchGameForm::createInst() {
    return engine::initAndAutorelease(new MatchGameForm());
}

engine::Scene* MatchGameForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the form cannot be set up, the caller still gets a scene, only an empty one.
    if (MatchGameForm* form = createInst()) {
        scene->addChild(form);
    }
    return scene;
}

bool MatchGameForm::init() {
    if (!Form::init() || !createUI()) {
        return false;
    }
    hideBanner();
    return true;
}

// After success gamePanel_, toolsPanel_, basket_ and catchArea_ are not null, and the rest of the
// class uses them untested. Progress bar, clock digits, arrows and pause button may be missing;
// the game then runs without them.
bool MatchGameForm::createUI() {
    SoundManage::getInstance()->playMusic(SOUND_MUSIC);
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return false;  // the loader has logged why
    }
    addChild(root_, 0);
    // The navigation menu's buttons lie under the field: nothing of them may take a touch here.
    coverWindow(root_);
    gamePanel_ = requireWidget(root_, "Panel_Game", LAYOUT_FILE);
    toolsPanel_ = requireWidget(root_, "Panel_Tools", LAYOUT_FILE);
    basket_ = requireWidget(gamePanel_, "Img_Basket", LAYOUT_FILE);
    catchArea_ = requireWidget(basket_, "Panel_Basket", LAYOUT_FILE);
    if (gamePanel_ == nullptr || toolsPanel_ == nullptr || basket_ == nullptr ||
        catchArea_ == nullptr) {
        return false;
    }
    if (Widget* background = requireWidget(root_, "Img_Bg", LAYOUT_FILE)) {
        background->setLocalZOrder(0);
        GTools::layoutScale(background);
    }
    // Inside the layout the background lies at 0, the field at 10 and the tools at 99, so falling
    // items pass behind the clock and buttons.
    gamePanel_->setLocalZOrder(10);
    toolsPanel_->setLocalZOrder(99);
    progressBar_ = dynamic_cast<engine::ui::LoadingBar*>(
        requireWidget(toolsPanel_, "LoadingBar_Match", LAYOUT_FILE));
    minutes_ = requireWidget(toolsPanel_, "Label_1", LAYOUT_FILE);
    seconds_ = requireWidget(toolsPanel_, "Label_2", LAYOUT_FILE);
    if (progressBar_ != nullptr) {
        progressBar_->setPercent(0.0f);
    }

    GTools::autoLayoutNode(findWidgetByName(gamePanel_, "Panel_Range"), CODE_HALF_WIDTH, CODE_TOP);
    GTools::autoLayoutNode(findWidgetByName(toolsPanel_, "Img_Prgress_Bg"), CODE_HALF_WIDTH,
                           CODE_TOP);
    GTools::autoLayoutNode(findWidgetByName(toolsPanel_, "Img_Time_Cutdown"), CODE_RIGHT, CODE_TOP);
    if (Widget* pause = requireWidget(toolsPanel_, "Img_Pause", LAYOUT_FILE)) {
        GTools::autoLayoutNode(pause, CODE_LEFT, CODE_TOP);
        pause->setTouchEnabled(true);
        pause->addTouchEventListener(this, &MatchGameForm::onTouchPause);
    }
    const char* arrows[] = {"Img_Arrow_Left", "Img_Arrow_Right"};
    // The direction values serve as index into the names and as the widget's tag, so left has to
    // be 0 and right 1. onTouchArrowCallback later reads the tag back as the direction.
    for (int tag = MATCH_DIRECTION_LEFT; tag <= MATCH_DIRECTION_RIGHT; ++tag) {
        if (Widget* arrow = requireWidget(toolsPanel_, arrows[tag], LAYOUT_FILE)) {
            GTools::autoLayoutNode(arrow, tag == MATCH_DIRECTION_LEFT ? CODE_LEFT : CODE_RIGHT,
                                   CODE_BOTTOM);
            arrow->setTag(tag);
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this, &MatchGameForm::onTouchArrowCallback);
        }
    }
    basket_->setPositionX(getWindowSize().width / 2.0f);
    basket_->setTouchEnabled(true);
    basket_->addTouchEventListener(this, &MatchGameForm::onTouchBasketCallback);
    refresh(nullptr);
    // Kept for last: without a countdown file it starts the game at once, and everything above has
    // to be in place by then.
    playEnterGameAnimation();
    return true;
}

void MatchGameForm::playEnterGameAnimation() {
    Widget* countdown = engine::ui::LayoutLoader::load(COUNTDOWN_FILE);
    // The timeline is loaded only when the layout was, so the one null test below covers both
    // failures.
    engine::ui::Timeline* timeline =
        countdown != nullptr ? engine::ui::LayoutLoader::loadTimeline(COUNTDOWN_FILE) : nullptr;
    if (timeline == nullptr) {
        // The loader has logged why; a game without its countdown still plays.
        startGame();
        return;
    }
    addChild(countdown, OVERLAY_Z);
    GTools::layoutCenter(findWidgetByName(countdown, "Img_Center"));
    timeline->setFrameEventCallFunc([](const engine::ui::TimelineFrameEvent&) {});
    // The last frame takes the countdown off the screen and starts the game. Until then state_
    // stays at ready, so arrows and pause do nothing.
    timeline->setLastFrameCallFunc([this, countdown, timeline] {
        timeline->setLastFrameCallFunc({});
        timeline->clearFrameEventCallFunc();
        countdown->removeFromParent();
        startGame();
    });
    countdown->runAction(timeline);
    timeline->play(COUNTDOWN_ANIMATION, false);
}

void MatchGameForm::startGame() {
    // Only the step from ready to playing is allowed; a second call cannot reset the clock of a
    // running game.
    if (state_ != MATCH_STATE_READY) {
        return;
    }
    state_ = MATCH_STATE_PLAYING;
    timeLeft_ = GAME_SECONDS;
    refresh(nullptr);
    schedule([this](float dt) { tick(dt); }, TICK_INTERVAL, KEY_TICK);
    // Called every frame, but wave itself decides whether enough time has passed, which lets the
    // pace change without a new schedule.
    schedule([this](float dt) { wave(dt); }, 0.0f, KEY_WAVE);
    schedule([this](float dt) { cutDownTick(dt); }, 1.0f, KEY_CLOCK);
}

void MatchGameForm::cutDownTick(float /*dt*/) {
    // Only counts down, and stops at 0. The end of the game is handled in tick, which finds
    // timeLeft_ used up.
    timeLeft_ = std::max(0, timeLeft_ - 1);
    refresh(nullptr);
}

void MatchGameForm::refresh(engine::Ref* /*sender*/) {
    // The seconds left are split for the two labels: 95 shows as 01 and 35.
    setAtlasText(minutes_, timeLeft_ / 60);
    setAtlasText(seconds_, timeLeft_ % 60);
}

void MatchGameForm::wave(float /*dt*/) {
    // Chosen anew on each call, so the pace quickens once the score reaches FAST_WAVE_SCORE and
    // slows again if bombs push it back below.
    waveInterval_ = score_ < FAST_WAVE_SCORE ? 2.0f : 1.0f;
    const int64_t now = GTools::currentMachineTime();
    const int64_t elapsed = now - lastWaveTime_;
    // Too early: lastWaveTime_ is left alone so that the elapsed time goes on growing.
    if (static_cast<float>(elapsed) < waveInterval_) {
        engine::logDebug(LOG_TAG, "a=%d", static_cast<int>(elapsed));
        return;
    }
    // Balls and bombs are numbered separately, as the number sets the delay in dropItem. For rows
    // 0, 2, 3 the balls get 0 and 1 and the bomb gets 0, so the bomb falls together with the first
    // ball.
    int balls = 0;
    int bombs = 0;
    for (int row : drawWave(score_)) {
        dropItem(row, isBombRow(row) ? bombs++ : balls++);
    }
    lastWaveTime_ = now;
}

void MatchGameForm::dropItem(int row, int indexInKind) {
    const MatchLevelData& data = MATCH_LEVEL_DATAS[row];
    const engine::Size window = getWindowSize();
    // Keeps items 50 points off the sides: a window 1000 wide gives x from 50 to 949. The lower
    // limit of 1 avoids a remainder by zero in a window of 100 or less.
    const int span = std::max(1, static_cast<int>(window.width) - 100);
    const float x = static_cast<float>(std::rand() % span + 50);
    engine::ui::ImageView* item = engine::ui::ImageView::create(data.image);
    const bool bomb = isBombRow(row);
    item->setName(bomb ? BOMB_NAME : BALL_NAME);
    // catchItem uses this tag as the row in MATCH_LEVEL_DATAS, so an entry's id has to equal its
    // place in the table.
    item->setTag(data.id);
    item->setPosition(x, window.height + 50.0f);
    // The counter tells whether the item was caught, 0 for not yet; the kind is 1 for a bomb and 0
    // for a ball.
    NodeHomeData::setNodeCounter(item, 0);
    NodeHomeData::setNodeKind(item, bomb ? 1 : 0);
    // The item waits its turn above the window, then falls straight down, since the jump has no
    // height. It starts at height + 50 and falls height + 200, so it ends at -150 in any window;
    // FALLEN_Y has to lie above that for tick to clear it away.
    item->runAction(engine::Sequence::create(
        engine::DelayTime::create(ITEM_STAGGER * static_cast<float>(indexInKind)),
        engine::JumpBy::create(data.fallFactor * FALL_SECONDS, {0.0f, -(window.height + 200.0f)},
                               0.0f, 1)));
    gamePanel_->addChild(item, 10);
    fallingItems_.push_back(item);
}

// Ends the game when the clock has run out; otherwise clears away finished items and looks for new
// catches. The end is tested first, so nothing more is caught once time is up.
void MatchGameForm::tick(float /*dt*/) {
    if (timeLeft_ <= 0) {
        unschedule(KEY_TICK);
        unschedule(KEY_WAVE);
        unschedule(KEY_CLOCK);
        // From here arrows, basket movement and pausing are refused, because they all ask for the
        // playing state.
        state_ = MATCH_STATE_OVER;
        engine::logInfo(LOG_TAG, "the time is up at %d points", score_);
        const engine::Size window = getWindowSize();
        addParticleOnNode(FINISH_PARTICLE, this, {window.width / 2.0f, window.height / 2.0f},
                          OVERLAY_Z);
        // The delay lets the finishing particles be seen before the result comes up.
        delayExecute(this, GAME_OVER_DELAY, [this] { showGameOver(); });
        return;
    }
    // Basket and items have different parents, so both are compared in world coordinates.
    const engine::Rect catchRect = GTools::toWorldRect(catchArea_);
    // Runs backwards so that erasing an entry shifts only those already visited. The test comes
    // before the decrement, so an empty list is skipped and the unsigned index ends properly at 0.
    for (size_t i = fallingItems_.size(); i-- > 0;) {
        engine::ui::ImageView* item = fallingItems_[i];
        // A caught item was hidden by catchItem and is collected here on a later tick, like one
        // that fell past the basket. It leaves the list before it leaves its parent, since removal
        // may free it.
        if (item->getPositionY() < FALLEN_Y || !item->isVisible()) {
            fallingItems_.erase(fallingItems_.begin() + static_cast<std::ptrdiff_t>(i));
            item->removeFromParent();
            continue;
        }
        if (NodeHomeData::getNodeCounter(item) != 0) {
            continue;
        }
        if (catchRect.containsPoint(GTools::toWorldPoint(item))) {
            catchItem(item);
        }
    }
}

void MatchGameForm::catchItem(engine::ui::ImageView* item) {
    // Marked first so that tick does not count the same item twice.
    NodeHomeData::setNodeCounter(item, 1);
    const int row =
        std::clamp(item->getTag(), 0, static_cast<int>(std::size(MATCH_LEVEL_DATAS)) - 1);
    // The fraction is cut off: a score of 2.5 would give 2 points. Bomb rows pass a negative
    // number or zero.
    addScores(static_cast<int>(MATCH_LEVEL_DATAS[row].score));
    refresh(nullptr);
    item->setVisible(false);
    if (NodeHomeData::getNodeKind(item) != 0) {
        SoundManage::getInstance()->playSound(SOUND_BOMB);
        if (engine::Sprite* blast = engine::Sprite::create(BOMB_PICTURE)) {
            // The item is hidden but still in place, so its position can be carried over to the
            // blast, converted to the panel's coordinates.
            blast->setPosition(gamePanel_->convertToNodeSpace(GTools::toWorldPoint(item)));
            gamePanel_->addChild(blast, 100);
            blast->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f),
                                                      engine::RemoveSelf::create()));
        }
    } else {
        SoundManage::getInstance()->playSound(SOUND_BALL);
    }
}

void MatchGameForm::addScores(int points) {
    char text[16];
    // The format brings its own sign, so a loss is negated first: -5 prints as "-5", not "--5",
    // and 3 prints as "+3".
    std::snprintf(text, sizeof text, points < 1 ? "-%d" : "+%d", points < 1 ? -points : points);
    if (engine::Label* label = engine::Label::createWithTTF(text, SCORE_FONT, 50.0f)) {
        label->setTextColor(engine::Color4B(255, 255, 0, 255));
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        label->setPosition(basket_->getPosition());
        gamePanel_->addChild(label, 99);
        label->runAction(engine::Sequence::create(engine::MoveBy::create(1.5f, {0.0f, 200.0f}),
                                                  engine::RemoveSelf::create()));
    }
    // Held between 0 and MAX_SCORE: 3 points and a bomb of -5 leave 0. The score goes to the bar
    // directly as a percentage.
    score_ = std::clamp(score_ + points, 0, MAX_SCORE);
    if (progressBar_ != nullptr) {
        progressBar_->setPercent(static_cast<float>(score_));
    }
    lightStars();
}

void MatchGameForm::lightStars() {
    // One star a catch at most, and a lit star stays lit.
    static constexpr int NEEDED[] = {WIN_SCORE, SECOND_SCORE, FIRST_SCORE};
    static constexpr const char* HOLDERS[] = {"Img_Lv_3", "Img_Lv_2", "Img_Lv_1"};
    // stars_ is both the count and the index of the next star. The test against 3 comes first, so
    // NEEDED is not read past its end.
    if (stars_ >= 3 || score_ < NEEDED[stars_]) {
        return;
    }
    Widget* holder = findWidgetByName(toolsPanel_, HOLDERS[stars_]);
    if (Widget* star = holder != nullptr ? findWidgetByName(holder, "Img_Star") : nullptr) {
        star->setVisible(true);
    }
    // Counted even when the star's widget is missing, so that later stars keep their own
    // thresholds. Nothing lowers the count, even if the score drops.
    ++stars_;
    SoundManage::getInstance()->playSound(SOUND_STAR);
}

void MatchGameForm::onTouchArrowCallback(engine::Ref* sender, Widget::TouchEventType type) {
    auto* arrow = dynamic_cast<Widget*>(sender);
    if (arrow == nullptr || state_ != MATCH_STATE_PLAYING) {
        return;
    }
    if (type == Widget::TouchEventType::Began) {
        // The direction follows the arrow pressed last, while a single repeating call does the
        // moving however many arrows are touched.
        direction_ = arrow->getTag();
        if (!isScheduled(KEY_ARROW)) {
            schedule([this](float dt) { onTouchTick(dt); }, 0.0f, KEY_ARROW);
        }
    } else if (type == Widget::TouchEventType::Ended || type == Widget::TouchEventType::Canceled) {
        direction_ = MATCH_DIRECTION_NONE;
        unschedule(KEY_ARROW);
    }
}

void MatchGameForm::onTouchBasketCallback(engine::Ref* sender, Widget::TouchEventType type) {
    auto* basket = dynamic_cast<Widget*>(sender);
    if (basket == nullptr) {
        return;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            if (!isScheduled(KEY_BASKET)) {
                // The touch events only record where the finger is; the movement happens every
                // frame. The basket therefore keeps closing in on a finger that is held still.
                schedule([this](float dt) { onTouchBasketTick(dt); }, 0.0f, KEY_BASKET);
            }
            touchPosition_ = basket->getTouchBeganPosition();
            break;
        case Widget::TouchEventType::Moved:
            touchPosition_ = basket->getTouchMovePosition();
            break;
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            touchPosition_ = basket->getTouchEndPosition();
            unschedule(KEY_BASKET);
            break;
    }
}

void MatchGameForm::onTouchTick(float /*dt*/) {
    moveBasket();
}

void MatchGameForm::onTouchBasketTick(float /*dt*/) {
    // Worked out again each frame, so the basket stops once it is near the finger and turns when
    // the finger passes it.
    direction_ = checkTouchMoveDirection(touchPosition_);
    moveBasket();
}

int MatchGameForm::checkTouchMoveDirection(const engine::Vec2& point) const {
    const float basketX = GTools::toWorldPoint(basket_).x;
    // Without this zone the basket would step back and forth around a finger resting on it.
    if (std::abs(point.x - basketX) <= BASKET_DEAD_ZONE) {
        return MATCH_DIRECTION_NONE;
    }
    return point.x < basketX ? MATCH_DIRECTION_LEFT : MATCH_DIRECTION_RIGHT;
}

// Shared by arrows and dragging: one BASKET_STEP a call in the current direction. The limits hold
// the basket at least BASKET_MARGIN from either side.
void MatchGameForm::moveBasket() {
    if (state_ != MATCH_STATE_PLAYING || direction_ == MATCH_DIRECTION_NONE) {
        return;
    }
    const float width = getWindowSize().width;
    const float x = basket_->getPositionX();
    if (direction_ == MATCH_DIRECTION_LEFT) {
        basket_->setPositionX(std::max(x - BASKET_STEP, BASKET_MARGIN));
    } else {
        basket_->setPositionX(std::min(x + BASKET_STEP, width - BASKET_MARGIN));
    }
}

void MatchGameForm::onTouchPause(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    delayEnableWidget(button, BUTTON_REST);
    // On the button, not the form: the form's own actions stop while it is paused.
    delayExecute(button, 0.3f, [this] { showPauseLayer(nullptr); });
}

void MatchGameForm::showPauseLayer(engine::Ref* /*sender*/) {
    if (state_ != MATCH_STATE_PLAYING) {
        return;
    }
    Widget* layer = engine::ui::LayoutLoader::load(PAUSE_FILE);
    if (layer == nullptr) {
        return;  // the loader has logged why; the game goes on rather than freezing unseen
    }
    // The freeze comes only after the layer has loaded, as the layer's buttons are the way back
    // into the game.
    pauseGame();
    addChild(layer, OVERLAY_Z);
    coverWindow(layer);
    GTools::layoutCenter(findWidgetByName(layer, "Panel_Content"));
    for (const char* name : {"Img_Home", "Img_Resume"}) {
        if (Widget* button = requireWidget(layer, name, PAUSE_FILE)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(this, &MatchGameForm::onTouchPauseButton);
        }
    }
    hideBanner();
}

void MatchGameForm::pauseGame() {
    // This stops the form's own schedules and actions, among them the clock and the waves. The
    // items fall by actions of their own and have to be paused one by one.
    pause();
    for (engine::ui::ImageView* item : fallingItems_) {
        item->pause();
    }
}

void MatchGameForm::resumeGame() {
    // Mirrors pauseGame: whatever is paused there has to be resumed here.
    resume();
    for (engine::ui::ImageView* item : fallingItems_) {
        item->resume();
    }
}

void MatchGameForm::onTouchPauseButton(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    delayEnableWidget(button, BUTTON_REST);
    // The name tells the two buttons apart and has to match the list in showPauseLayer; any button
    // other than Img_Home resumes the game.
    if (button->getName() == "Img_Home") {
        // The entry fee already paid stays paid.
        if (GameScene* running = GameScene::getRunningGameScene()) {
            running->showWinForm(WINDOW_ID_MATCH_START);
        }
        return;
    }
    resumeGame();
    // The pause layer is the layout's root under this form.
    engine::Node* layer = button;
    // Climbs from the button to the node directly under this form, which is the whole pause
    // layout.
    while (layer->getParent() != nullptr && layer->getParent() != this) {
        layer = layer->getParent();
    }
    // Done last, because the button goes away with its layer and must not be used afterwards.
    layer->removeFromParent();
}
