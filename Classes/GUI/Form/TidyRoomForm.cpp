// The tidy room: the hangers and stand hangers, the two trays, dragging an item onto its
// target and the end of the chore.
#include "GUI/Form/TidyRoomForm.h"

#include <cstdlib>
#include <string>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/SoundManage.h"
#include "Entity/FittingRoomModel.h"
#include "Entity/ItemList.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Common/WelldoneForm.h"
#include "GUI/Form/HallForm.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

constexpr const char* LOG_TAG = "tidyroom";

Widget* requireWidget(Widget* root, const std::string& name) {
    return Form::requireLayoutWidget(root, name, LOG_TAG, TidyRoomForm::LAYOUT_FILE);
}

// For example "Img_Item_" and 3 give "Img_Item_3"; the layout's numbered widgets count from 1.
std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Where a drop counts: the target's "Panel_Block", or the whole target when it has none.
Widget* dropArea(Widget* target) {
    Widget* block = findWidgetByName(target, "Panel_Block");
    return block != nullptr ? block : target;
}

// Tests one point, the item's own world position, against the target's area; an overlap of the two
// pictures is not enough. A null target counts as not hit, which placeHat relies on for a class
// without a target.
bool isOver(Widget* item, Widget* target) {
    return target != nullptr &&
           GTools::toWorldRect(dropArea(target)).containsPoint(GTools::toWorldPoint(item));
}

// prefix1 to prefix<count>, tagged 0 to count - 1 and free; stops at the first missing one.
std::vector<Widget*> freeTargets(Widget* room, const char* prefix, int count) {
    // The caller learns of a missing widget from the length: with "Img_Hanger_3" absent the list
    // holds two entries, and createUI refuses a list that is not full.
    std::vector<Widget*> targets;
    for (int n = 1; n <= count; ++n) {
        Widget* target = requireWidget(room, numbered(prefix, n));
        if (target == nullptr) {
            break;
        }
        target->setTag(n - 1);
        // On a target the counter is a free mark: 1 means it can still take a piece, 0 that it is
        // taken. freeClothTargets reads it and placeCloth clears it.
        NodeHomeData::setNodeCounter(target, 1);
        targets.push_back(target);
    }
    return targets;
}

}  // namespace

TidyRoomForm::TidyRoomForm() : Form(WINDOW_ID_TIDY_ROOM) {}

TidyRoomForm::~TidyRoomForm() = default;

TidyRoomForm* TidyRoomForm::createInst() {
    return engine::initAndAutorelease(new TidyRoomForm());
}

// When the form cannot be set up the scene is still returned, just without a child, so a non-null
// result does not prove there is a screen in it.
engine::Scene* TidyRoomForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (TidyRoomForm* form = createInst()) {
        scene->addChild(form);
    }
    return scene;
}

bool TidyRoomForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

// Fails when the layout, one of the two panels, a tray, the head stand, the wall or any hanger is
// missing. The background, the board and the next button are optional: each is only set up if
// found.
bool TidyRoomForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return false;  // the loader has logged why
    }
    addChild(root_, 0);
    const engine::Size window = getWindowSize();
    content_ = requireWidget(root_, "Panel_Content");
    tools_ = requireWidget(root_, "Panel_Tools");
    clothTray_ = requireWidget(tools_, "Panel_Cloth");
    hatTray_ = requireWidget(tools_, "Panel_Hat");
    headStand_ = requireWidget(content_, "Img_Tray_Head");
    wall_ = requireWidget(content_, "Img_Tray_Wall");
    if (content_ == nullptr || tools_ == nullptr || clothTray_ == nullptr || hatTray_ == nullptr ||
        headStand_ == nullptr || wall_ == nullptr) {
        return false;
    }
    if (Widget* background = findWidgetByName(root_, "Img_Bg")) {
        GTools::layoutScale(background);
    }
    if (Widget* board = requireWidget(root_, "Img_Board")) {
        board->setPositionX(window.width / 2.0f);
        GTools::layoutScaleX(board);
    }
    if (Widget* next = requireWidget(tools_, "Img_Next")) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(next)) {
            GTools::setLocalImage(image, "Img_NextStep");
        }
        next->setVisible(false);
        next->addTouchEventListener(this, &TidyRoomForm::onTouchNext);
        GTools::layoutRight(next);
    }
    hangers_ = freeTargets(content_, "Img_Hanger_", HANGER_COUNT);
    standHangers_ = freeTargets(content_, "Img_StandHanger_", STAND_HANGER_COUNT);
    if (hangers_.size() != HANGER_COUNT || standHangers_.size() != STAND_HANGER_COUNT) {
        return false;
    }
    // Has to come last, because the step reads the trays and hangers found above. With empty trays
    // it can run on through playStep2 to showGameOver before init returns.
    playStep1();
    return true;
}

// The list holds pointers to the item list's records, not copies. A class either yields its draw
// or, with a warning, nothing: drawing 4 clothes needs at least 5 records in the class.
std::vector<FittingRoomModel*> TidyRoomForm::drawRecords(int classID, int count) {
    const std::vector<FittingRoomModel*> records =
        ItemList::getInstance()->getFittingRoomByClass(classID);
    std::vector<FittingRoomModel*> drawn;
    for (int index : GTools::randomIndexFromList(static_cast<int>(records.size()), count)) {
        drawn.push_back(records[static_cast<size_t>(index)]);
    }
    // The draw takes only from a list longer than it, so a class needs one record more.
    if (drawn.empty()) {
        engine::logWarning(LOG_TAG,
                           "\"config/FittingRoom.json\": class %d holds %zu records, fewer than "
                           "the %d it needs; the tray goes without them",
                           classID, records.size(), count + 1);
    }
    return drawn;
}

// Stand clothes go first, so with full draws items 1 and 2 are stand clothes and items 3 to 6 are
// clothes. If the stand clothes cannot be drawn, the clothes move up to items 1 to 4 and the last
// two are hidden.
void TidyRoomForm::playStep1() {
    step_ = 1;
    targets_ = hangers_;
    targets_.insert(targets_.end(), standHangers_.begin(), standHangers_.end());
    // fillTray only appends, so the list is emptied first; the emptiness test below then speaks of
    // this step alone.
    trayItems_.clear();
    std::vector<FittingRoomModel*> records =
        drawRecords(TIDY_CLASS_STAND_CLOTHES, STAND_CLOTHES_PER_VISIT);
    const std::vector<FittingRoomModel*> clothes =
        drawRecords(TIDY_CLASS_CLOTHES, CLOTHES_PER_VISIT);
    records.insert(records.end(), clothes.begin(), clothes.end());
    fillTray(clothTray_, records, &TidyRoomForm::onTouchClothItem);
    // An empty tray would wait for a placement that can never come.
    if (trayItems_.empty()) {
        playStep2();
    }
}

// Entered when the last cloth is placed, or directly from playStep1 when its tray stays empty.
// Setting step_ to 2 also makes onTouchClothItem ignore whatever is left of the touch that placed
// that last cloth.
void TidyRoomForm::playStep2() {
    step_ = 2;
    targets_ = {headStand_, wall_};
    for (Widget* target : targets_) {
        NodeHomeData::setNodeCounter(target, 1);
    }
    trayItems_.clear();
    // One head hat is drawn at random, while the wall hats below are all taken, since each has a
    // peg of its own index.
    std::vector<FittingRoomModel*> records = drawRecords(TIDY_CLASS_HEAD_HAT, HEAD_HATS_PER_VISIT);
    for (FittingRoomModel* hat :
         ItemList::getInstance()->getFittingRoomByClass(TIDY_CLASS_WALL_HAT)) {
        records.push_back(hat);
    }
    // A hat with nowhere to show could never be put away, and the chore would never end.
    std::vector<FittingRoomModel*> placeable;
    // Filtering before fillTray keeps the tray without gaps, because records are matched to items
    // purely by their place in the list.
    for (FittingRoomModel* record : records) {
        if (hatSlot(record) != nullptr) {
            placeable.push_back(record);
        } else {
            engine::logWarning(LOG_TAG,
                               "%s: hat %d (class %d, index %d) has no slot to hang on; "
                               "it is left off the tray",
                               LAYOUT_FILE, record->getID(), record->getClass(),
                               record->getIndex());
        }
    }
    fillTray(hatTray_, placeable, &TidyRoomForm::onTouchHatItem);
    if (trayItems_.empty()) {
        showGameOver();
    }
}

// Pairs record n - 1 with "Img_Item_n" and stores on the widget what the touch handlers need
// later. Only items that received a record enter trayItems_, so spare ones never hold up the end
// of a step.
void TidyRoomForm::fillTray(Widget* tray, const std::vector<FittingRoomModel*>& records,
                            void (TidyRoomForm::*handler)(engine::Ref*, Widget::TouchEventType)) {
    // The tray itself lies inside this panel, so it is made visible only after this call.
    hideWidgetItem(tools_);
    const engine::Size window = getWindowSize();
    // Centres the tray: one 600 wide in a window 960 wide gets x = 180.
    tray->setPositionX((window.width - tray->getContentSize().width) / 2.0f);
    tray->setVisible(true);
    // The layout decides how many items there are: the loop ends at the first number not found, so
    // a gap in the numbering cuts off everything after it. With 6 items and 8 records, n = 7 is
    // missing and the warning reports 6 items for 8 records.
    for (int n = 1;; ++n) {
        Widget* item = findWidgetByName(tray, numbered("Img_Item_", n));
        if (item == nullptr) {
            if (n <= static_cast<int>(records.size())) {
                engine::logWarning(LOG_TAG,
                                   "%s: \"%s\" has %d items for %zu records; the rest stay off",
                                   LAYOUT_FILE, tray->getName().c_str(), n - 1, records.size());
            }
            break;
        }
        if (n > static_cast<int>(records.size())) {
            item->setVisible(false);
            item->setTouchEnabled(false);
            continue;
        }
        const FittingRoomModel* record = records[static_cast<size_t>(n - 1)];
        // The tag is the record's ID, by which placeHat and putAway find the record again.
        item->setTag(record->getID());
        // On a tray item the counter holds the record's index, not the free mark it is on a
        // target. The kind holds the class, which selects the targets.
        NodeHomeData::setNodeCounter(item, record->getIndex());
        NodeHomeData::setNodeKind(item, record->getClass());
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(item)) {
            image->loadTexture(record->getIcon());
        }
        item->setVisible(true);
        item->setTouchEnabled(true);
        // Taken while the item still lies in its tray place, before a drag can move it.
        NodeHomeData::setHomePosition(item);
        trayItems_.push_back(item);
        item->addTouchEventListener(this, handler);
    }
}

// Visibility is the record of progress: putAway hides an item once it is placed. An empty list
// also gives true.
bool TidyRoomForm::checkIsDirtyClear() const {
    for (Widget* item : trayItems_) {
        if (item->isVisible()) {
            return false;
        }
    }
    return true;
}

// Looks in hangers_ or standHangers_ by class, not in targets_; any other class gets an empty
// list. Four clothes meet four hangers and two stand clothes two stand hangers, so each piece
// still on the tray has a free place.
std::vector<Widget*> TidyRoomForm::freeClothTargets(int classID) const {
    std::vector<Widget*> free;
    const std::vector<Widget*>* candidates = classID == TIDY_CLASS_CLOTHES         ? &hangers_
                                             : classID == TIDY_CLASS_STAND_CLOTHES ? &standHangers_
                                                                                   : nullptr;
    if (candidates != nullptr) {
        for (Widget* target : *candidates) {
            if (NodeHomeData::getNodeCounter(target) > 0) {
                free.push_back(target);
            }
        }
    }
    return free;
}

Widget* TidyRoomForm::hatTarget(int classID) const {
    return classID == TIDY_CLASS_HEAD_HAT   ? headStand_
           : classID == TIDY_CLASS_WALL_HAT ? wall_
                                            : nullptr;
}

// A null record is caught through the null target, before its class is read again below. A wall
// hat with index 3 looks for "Img_Needle_3" in the wall; a head hat ignores its index.
Widget* TidyRoomForm::hatSlot(const FittingRoomModel* record) const {
    Widget* target = record != nullptr ? hatTarget(record->getClass()) : nullptr;
    if (target == nullptr) {
        return nullptr;
    }
    return findWidgetByName(target, record->getClass() == TIDY_CLASS_HEAD_HAT
                                        ? std::string("Img_HoldPace")
                                        : numbered("Img_Needle_", record->getIndex()));
}

// Only a move returns true, so an item is placed while the finger is still down, as soon as it
// reaches its target. Letting go never places anything; it sends the item home.
bool TidyRoomForm::dragItem(Widget* item, Widget::TouchEventType type, Widget* hintTarget) {
    // A placed item is hidden and untouchable: nothing of the touch that placed it counts.
    if (!item->isTouchEnabled() || !item->isVisible()) {
        return false;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            // The item jumps to the finger before the guide is drawn, so the guide's path starts
            // from there.
            GTools::placeAtWorldPoint(item, item->getTouchBeganPosition());
            SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
            if (UIGuideForm* overlay = UIGuideForm::find();
                overlay != nullptr && hintTarget != nullptr) {
                overlay->showSlideGuide(GTools::toWorldPoint(item),
                                        GTools::toWorldPoint(hintTarget));
            }
            return false;
        case Widget::TouchEventType::Moved:
            GTools::placeAtWorldPoint(item, item->getTouchMovePosition());
            return true;
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            if (type == Widget::TouchEventType::Ended) {
                GTools::placeAtWorldPoint(item, item->getTouchEndPosition());
            }
            restoreAndDisableWidget(item, HOME_SECONDS, 0.0f, -1);
            return false;
    }
    return false;
}

void TidyRoomForm::onTouchClothItem(engine::Ref* sender, Widget::TouchEventType type) {
    auto* item = dynamic_cast<Widget*>(sender);
    if (item == nullptr || step_ != 1) {
        return;
    }
    Widget* hint = nullptr;
    if (type == Widget::TouchEventType::Began) {
        // The hint is one random free target, chosen at the press. The empty check also keeps the
        // remainder below from dividing by zero.
        const std::vector<Widget*> free = freeClothTargets(NodeHomeData::getNodeKind(item));
        if (!free.empty()) {
            hint = free[static_cast<size_t>(std::rand()) % free.size()];
        }
    }
    const bool released =
        type == Widget::TouchEventType::Ended || type == Widget::TouchEventType::Canceled;
    if (dragItem(item, type, hint)) {
        placeCloth(item);
    } else if (released) {
        if (UIGuideForm* overlay = UIGuideForm::find()) {
            overlay->hideGuide();
        }
    }
}

// Runs on every move of a cloth and does nothing until a free target of its class is under it. If
// two areas overlap, the lower-numbered one wins.
void TidyRoomForm::placeCloth(Widget* item) {
    Widget* target = nullptr;
    for (Widget* candidate : freeClothTargets(NodeHomeData::getNodeKind(item))) {
        if (isOver(item, candidate)) {
            target = candidate;
            break;
        }
    }
    if (target == nullptr) {
        return;
    }
    // Takes the target out of freeClothTargets, so no second piece can land on it.
    NodeHomeData::setNodeCounter(target, 0);
    Widget* slot = findWidgetByName(target, "Img_HoldPace");
    if (slot == nullptr) {
        engine::logWarning(LOG_TAG,
                           "%s: \"%s\" has no \"Img_HoldPace\"; the piece is put away "
                           "unseen",
                           LAYOUT_FILE, target->getName().c_str());
    }
    // Done even without a slot: the item must leave the tray, or checkIsDirtyClear would stay
    // false and the step could not end.
    putAway(item, slot);
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        // The guide is hidden here as well as on release, because after the last cloth step_ is 2
        // and the release no longer gets past the handler's step check.
        overlay->hideGuide();
    }
    if (checkIsDirtyClear()) {
        playStep2();
    }
}

void TidyRoomForm::onTouchHatItem(engine::Ref* sender, Widget::TouchEventType type) {
    auto* item = dynamic_cast<Widget*>(sender);
    if (item == nullptr || step_ != 2) {
        return;
    }
    const bool released =
        type == Widget::TouchEventType::Ended || type == Widget::TouchEventType::Canceled;
    if (dragItem(item, type, hatTarget(NodeHomeData::getNodeKind(item)))) {
        placeHat(item);
    } else if (released) {
        if (UIGuideForm* overlay = UIGuideForm::find()) {
            overlay->hideTrack();
        }
    }
}

// A hat has a single possible target, given by its class. Away from it, or without a slot, the hat
// stays in play and the next move tries again.
void TidyRoomForm::placeHat(Widget* item) {
    Widget* target = hatTarget(NodeHomeData::getNodeKind(item));
    if (!isOver(item, target)) {
        return;
    }
    Widget* slot = hatSlot(ItemList::getInstance()->getFittingRoomByID(item->getTag()));
    if (slot == nullptr) {
        return;
    }
    // The head stand and the wall take every hat of their class, whatever their counter.
    NodeHomeData::setNodeCounter(target, 0);
    putAway(item, slot);
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideTrack();
    }
    if (checkIsDirtyClear()) {
        showGameOver();
    }
}

// Hiding and disabling come before the early return, so an item without a slot or record still
// counts as done; it only goes without picture, stars and sound.
void TidyRoomForm::putAway(Widget* item, Widget* slot) {
    restoreWidgetPosition(item, HOME_SECONDS, -1);
    // Makes dragItem reject the remaining moves and the release of the touch that is still going
    // on.
    item->setTouchEnabled(false);
    item->setVisible(false);
    const FittingRoomModel* record = ItemList::getInstance()->getFittingRoomByID(item->getTag());
    if (slot == nullptr || record == nullptr) {
        return;
    }
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(slot)) {
        image->ignoreContentAdaptWithSize(true);
        image->loadTexture(record->getFile());
    }
    slot->setVisible(true);
    // The stars are added to the form at the slot's world position, since the item itself is
    // hidden by now.
    addParticleOnNode(STAR_PARTICLE, this, GTools::toWorldPoint(slot), PARTICLE_Z);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_STEP_DONE);
}

// The counter lets the praise popup open once per screen, however often the end is reached; it
// never goes above 1.
void TidyRoomForm::showGameOver() {
    if (gameOverCount_ > 0) {
        return;
    }
    ++gameOverCount_;
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideGuide();
    }
    // finishChore is static, so the popup's callback needs no pointer to this form.
    WelldoneForm::showPraiseThen(WELLDONE_ANI_STEP, &TidyRoomForm::finishChore, LOG_TAG);
}

void TidyRoomForm::onTouchNext(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    // The button rests for 0.5 seconds, longer than the 0.3 seconds until finishChore, so a quick
    // second press does not queue a second finish.
    delayEnableWidget(button, 0.5f);
    delayExecute(this, NEXT_DELAY, [] { finishChore(); });
}

// Shared end of the praise popup and the next button. The switch to the hall is requested before
// the notice is posted, and the notice goes out even when no game scene is running.
void TidyRoomForm::finishChore() {
    if (GameScene* running = GameScene::getRunningGameScene()) {
        running->showWinForm(WINDOW_ID_HALL);
    }
    engine::NotificationCenter::getInstance()->post(NOTIFY_FINISH_JOB,
                                                    engine::Integer::create(HALL_JOB_TIDY_ROOM));
}
