// The cash register: the price, sorting the money into the drawer, the printed receipt, handing
// it over, the credited pay and the end of the order.
#include "GUI/Form/CheckOutForm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/RoleModel.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Common/WelldoneForm.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextAtlas.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Does nothing when no guide overlay is found, so callers need no check of their own.
void hideGuide() {
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideGuide();
    }
}

// Ties the lookup to this screen's log tag and layout file. Callers must still test for null.
Widget* requireWidget(Widget* root, const char* name) {
    return Form::requireLayoutWidget(root, name, "checkout", CheckOutForm::LAYOUT_FILE);
}

// The pieces in the drawer panels and the slots in the boxes share these names, so a lookup must
// start from the right panel or box. The buffer holds "Img_Dot", up to eight digits and the
// terminator.
std::string slotName(int n) {
    char name[16];
    std::snprintf(name, sizeof(name), "Img_Dot%d", n);
    return name;
}

}  // namespace

CheckOutForm::CheckOutForm() : Form(WINDOW_ID_CHECK_OUT) {}

CheckOutForm::~CheckOutForm() = default;

engine::Scene* CheckOutForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A form whose set-up fails is not added, and the caller still gets a valid, empty scene.
    if (auto* form = engine::initAndAutorelease(new CheckOutForm())) {
        scene->addChild(form);
    }
    return scene;
}

// Kinds 0 and 1 are bills, 2 and 3 are coins. The same number, kept as the piece's tag, is the
// index of its box in moneyBoxes_.
const char* CheckOutForm::moneyImage(int kind) {
    switch (kind) {
        case 0:
            return "imgs/checkout/ani_casher_cash1.png";
        case 1:
            return "imgs/checkout/ani_casher_cash2.png";
        case 2:
            return "imgs/checkout/ani_casher_coin1.png";
        case 3:
            return "imgs/checkout/ani_casher_coin2.png";
        default:
            return "";
    }
}

bool CheckOutForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

// Builds the screen and starts the order's chain: the money is laid out after a second, the last
// landed piece closes the drawer, the printed receipt becomes draggable, handing it over credits
// the pay, and that reveals the next button. Returning false makes init fail.
bool CheckOutForm::createUI() {
    Player* player = Player::getInstance();
    // With no current role roleModel_ is left as it was, and without a model no customer figure is
    // created below.
    if (RoleArmature* role = player->getCurrentRole()) {
        roleModel_ = role->getRole();
    }
    // The price shown and the pay credited are this one rating.
    player->finishJob();
    // Read after finishJob and kept, so creditPay adds the very amount shown on the register
    // instead of asking again.
    pay_ = player->getBonusCoin();

    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return false;  // the loader has logged why
    }
    addChild(root_, -10);
    GTools::adjustLayoutPostion(root_);

    if (Widget* background = requireWidget(root_, "Img_Bg")) {
        background->setLocalZOrder(-10);
        GTools::layoutScale(background);
    }
    bag_ = requireWidget(root_, "Img_Bag");
    ticket_ = requireWidget(root_, "Img_Ticket");
    // A widget of this name that is not a TextAtlas also ends as null and fails the check below.
    auto* price = dynamic_cast<engine::ui::TextAtlas*>(requireWidget(root_, "Text_Price"));
    nextButton_ = requireWidget(root_, "Img_NextStep");
    Widget* heroStand = requireWidget(root_, "Img_HeroStand");
    heroBlock_ = heroStand != nullptr ? requireWidget(heroStand, "Panel_Hero_Block") : nullptr;
    Widget* checker = requireWidget(root_, "Img_Checker");
    drawer_ = requireWidget(root_, "Panel_Box");
    // Later steps use these members without testing them, so a layout lacking one is refused here.
    // The background, the desk and the flower are optional.
    if (bag_ == nullptr || ticket_ == nullptr || price == nullptr || nextButton_ == nullptr ||
        heroBlock_ == nullptr || checker == nullptr || drawer_ == nullptr) {
        return false;
    }

    NodeHomeData::setHomePosition(bag_);
    bag_->addTouchEventListener(this, &CheckOutForm::onTouchBag);
    GTools::layoutRight(bag_);
    NodeHomeData::setHomePosition(ticket_);
    ticket_->addTouchEventListener(this, &CheckOutForm::onTouchTicket);
    GTools::layoutRight(ticket_);

    priceText_ = price;
    priceText_->setString(std::to_string(pay_));

    if (Widget* desk = requireWidget(root_, "Img_Desk")) {
        desk->setScaleX(GAME_SCALE_X);
    }
    if (Widget* flower = requireWidget(root_, "Image_Flower_R")) {
        GTools::layoutRight(flower);
    }
    // Boxes are stored in name order, which ties them to the money kinds: "Panel_Box_1" has index
    // 0 and takes kind 0, "Panel_Box_3" takes kind 2. A missing box would shift the rest, so it
    // fails the set-up.
    for (int n = 1; n <= BOX_COUNT; ++n) {
        Widget* box = requireWidget(root_, ("Panel_Box_" + std::to_string(n)).c_str());
        if (box == nullptr) {
            return false;
        }
        box->setVisible(true);
        // The slots inside must start hidden, because dropPiece takes a visible slot as already
        // filled.
        hideWidgetItem(box);
        moneyBoxes_.push_back(box);
    }

    if (auto* image = dynamic_cast<engine::ui::ImageView*>(nextButton_)) {
        GTools::setLocalImage(image, "Img_NextStep");
    }
    // Hidden until creditPay shows it, so the order cannot be ended from here before the pay is
    // saved.
    nextButton_->setVisible(false);
    nextButton_->addTouchEventListener(this, &CheckOutForm::onTouchNext);
    GTools::layoutRight(nextButton_);

    GTools::layoutRight(heroStand);
    customer_ = roleModel_ != nullptr ? RoleArmature::create(roleModel_) : nullptr;
    if (customer_ != nullptr) {
        customer_->setAnimation(0, RoleArmature::ANI_WAIT, true);
        customer_->setPosition(heroStand->getPosition());
        // At -1 the customer stands in front of the background at -10 and behind widgets left at
        // 0.
        root_->addChild(customer_, -1);
        customer_->setRoleScale(CUSTOMER_SCALE);
        customer_->setDir(1);
        // The figure may be gone when the delay ends, so the callback holds it weakly and checks
        // before playing the pay animation once and returning to the waiting loop.
        engine::WeakRef<RoleArmature> figure(customer_);
        delayExecute(this, 1.0f, [figure] {
            if (RoleArmature* shown = figure.get()) {
                shown->setAnimation(0, RoleArmature::ANI_PAY, false);
                shown->addAnimation(0, RoleArmature::ANI_WAIT, true);
            }
        });
    }

    // Hides the placeholder's own picture while the register skeleton added to it stays visible.
    checker->setCascadeOpacityEnabled(false);
    checker->setOpacity(0);
    cashRegister_ = engine::SkeletonAnimation::create(REGISTER_JSON, REGISTER_ATLAS, 1.0f);
    if (cashRegister_ != nullptr) {
        cashRegister_->setAnimation(0, ANI_IDLE, true);
        cashRegister_->setPosition(0.0f, 0.0f);
        checker->addChild(cashRegister_, -1);
    }
    checker->setOpacity(0);

    // Both panels stay hidden until layOutMoney shows them.
    hideSubWidgetByName(drawer_, "Panel_Paper");
    hideSubWidgetByName(drawer_, "Panel_Coin");

    // The second delay starts inside the first, so the money is laid out at 1 second and the guide
    // appears at 2.
    delayExecute(this, 1.0f, [this] {
        layOutMoney();
        delayExecute(this, 1.0f, [this] { showCoinStepGuide(); });
    });
    return true;
}

// Opens the sorting step. Pieces ignore touches until the state changes here, because
// onTouchCoinCallback returns in other states.
void CheckOutForm::layOutMoney() {
    Widget* paper = findWidgetByName(drawer_, "Panel_Paper");
    Widget* coins = findWidgetByName(drawer_, "Panel_Coin");
    if (paper != nullptr) {
        paper->setVisible(true);
        layOutPieces(paper, true);
    }
    if (coins != nullptr) {
        coins->setVisible(true);
        layOutPieces(coins, false);
    }
    if (cashRegister_ != nullptr) {
        cashRegister_->setAnimation(0, ANI_OPEN, false);
    }
    checkoutState_ = CHECKOUT_STATE_SORTING;
    SoundManage::getInstance()->playSound(SOUND_DRAWER_OPEN);
}

// Sets up one panel's pieces and adds each to moneyPieces_. A piece missing from the layout is not
// added, so landPiece does not wait for it.
void CheckOutForm::layOutPieces(Widget* panel, bool bills) {
    for (int i = 1; i <= PIECES_PER_KIND; ++i) {
        auto* piece = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(panel, slotName(i)));
        if (piece == nullptr) {
            engine::logWarning("checkout", "%s: no piece \"%s\" in \"%s\"", LAYOUT_FILE,
                               slotName(i).c_str(), panel->getName().c_str());
            continue;
        }
        piece->setVisible(true);
        NodeHomeData::setHomePosition(piece);
        // The first two pieces of each kind of money are fixed, so every compartment gets one
        // to three pieces and never more than its three slots.
        int kind = i == 1 ? 0 : i == 2 ? 1 : std::rand() % 2;
        // Moves the kind into the coin range: piece 1 of the coin panel becomes 2, piece 2 becomes
        // 3, and later ones are either.
        if (!bills) {
            kind += 2;
        }
        // The tag is how the touch, drop and guide code finds the box this piece belongs in.
        piece->setTag(kind);
        if (bills) {
            piece->ignoreContentAdaptWithSize(true);
        }
        piece->loadTexture(moneyImage(kind));
        // Pieces start at nothing and pop in: coins grow from 1.0 to 1.05 seconds, bills from 1.5
        // to 2.0.
        piece->setScale(0.0f);
        piece->runAction(
            engine::Sequence::create(engine::DelayTime::create(bills ? 1.5f : 1.0f),
                                     engine::ScaleTo::create(bills ? 0.5f : 0.05f, 1.0f)));
        piece->setTouchEnabled(true);
        piece->addTouchEventListener(this, &CheckOutForm::onTouchCoinCallback);
        moneyPieces_.push_back(piece);
    }
}

// The touch position is in world coordinates while a node's position is relative to its parent,
// hence the conversion.
void CheckOutForm::followTouch(Widget* widget) {
    if (engine::Node* parent = widget->getParent()) {
        widget->setPosition(parent->convertToNodeSpace(widget->getTouchMovePosition()));
    }
}

// Drags one piece. It drops as soon as its own point enters the box of its kind, without waiting
// for the finger to lift; released anywhere else, it goes home and the guide returns.
void CheckOutForm::onTouchCoinCallback(engine::Ref* sender, Widget::TouchEventType type) {
    auto* piece = dynamic_cast<Widget*>(sender);
    if (piece == nullptr || checkoutState_ != CHECKOUT_STATE_SORTING) {
        return;
    }
    engine::Node* parent = piece->getParent();
    switch (type) {
        case Widget::TouchEventType::Began:
            hideGuide();
            if (parent != nullptr) {
                piece->setPosition(parent->convertToNodeSpace(piece->getTouchBeganPosition()));
            }
            return;
        case Widget::TouchEventType::Moved: {
            followTouch(piece);
            const int kind = piece->getTag();
            // dropPiece indexes moneyBoxes_ with this tag unchecked, so a tag outside the boxes
            // must stop here.
            if (kind < 0 || kind >= static_cast<int>(moneyBoxes_.size())) {
                return;
            }
            Widget* box = moneyBoxes_[static_cast<size_t>(kind)];
            if (GTools::toWorldRect(box).containsPoint(GTools::toWorldPoint(piece))) {
                dropPiece(piece);
            }
            return;
        }
        case Widget::TouchEventType::Ended:
            if (!piece->isTouchEnabled()) {
                return;  // dropped: it flies to its slot
            }
            if (parent != nullptr) {
                piece->setPosition(parent->convertToNodeSpace(piece->getTouchEndPosition()));
            }
            restoreWidgetPosition(piece, HOME_SECONDS, -1);
            showCoinStepGuide();
            return;
        case Widget::TouchEventType::Canceled:
            if (piece->isTouchEnabled()) {
                showCoinStepGuide();
            }
            return;
    }
}

// Sends the piece to the first slot of its box that is neither filled nor reserved. The caller has
// checked that the tag names a box.
void CheckOutForm::dropPiece(Widget* piece) {
    Widget* box = moneyBoxes_[static_cast<size_t>(piece->getTag())];
    Widget* slot = nullptr;
    for (int n = 1; n <= SLOTS_PER_BOX && slot == nullptr; ++n) {
        Widget* candidate = findWidgetByName(box, slotName(n));
        if (candidate == nullptr || candidate->isVisible()) {
            continue;
        }
        // A slot stays invisible until its piece lands, so visibility alone would miss one that is
        // still awaited. Two quick drops into an empty box get "Img_Dot1" and then "Img_Dot2".
        bool reserved = false;
        for (Widget* taken : reservedSlots_) {
            reserved = reserved || taken == candidate;
        }
        if (!reserved) {
            slot = candidate;
        }
    }
    // An untouchable piece counts as sorted: the guide no longer picks it, and lifting the finger
    // does not send it home.
    piece->setTouchEnabled(false);
    if (slot == nullptr) {
        // Only a layout with fewer slots than pieces gets here: the piece still counts.
        engine::logWarning("checkout", "%s: no free slot in \"%s\"", LAYOUT_FILE,
                           box->getName().c_str());
        piece->setVisible(false);
        landPiece(nullptr);
        return;
    }
    // Taken now, so a second piece dropped while this one flies picks the next slot.
    reservedSlots_.push_back(slot);
    // Slot and piece have different parents, so the slot's place goes through world coordinates
    // into the space MoveTo works in.
    engine::Vec2 target = GTools::toWorldPoint(slot);
    if (engine::Node* parent = piece->getParent()) {
        target = parent->convertToNodeSpace(target);
    }
    engine::WeakRef<Widget> weakSlot(slot);
    // A pop-in still running would go on changing the scale against the flight.
    piece->stopAllActions();
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateTo::create(DROP_SECONDS, slot->getRotation()),
                              engine::ScaleTo::create(DROP_SECONDS, slot->getScaleX()),
                              engine::MoveTo::create(DROP_SECONDS, target)),
        engine::Hide::create(), engine::CallFunc::create([this, weakSlot] {
            if (Widget* landed = weakSlot.get()) {
                landPiece(landed);
            }
        })));
}

// Counts one finished piece; null means it had no slot, so there is no star, sound or picture but
// the count still rises. With six pieces laid out, the first five calls bring the guide back and
// the sixth closes the drawer.
void CheckOutForm::landPiece(Widget* slot) {
    ++landedPieces_;
    if (slot != nullptr) {
        addParticleOnNode(STAR_PARTICLE, this, GTools::toWorldPoint(slot), 100);
        SoundManage::getInstance()->playSound(RES_SOUND_ID_COIN);
        slot->setVisible(true);
    }
    if (landedPieces_ < static_cast<int>(moneyPieces_.size())) {
        if (checkoutState_ == CHECKOUT_STATE_SORTING) {
            showCoinStepGuide();
        }
        return;
    }
    // Every piece has landed: the drawer closes, once, whichever piece landed last.
    if (drawerCloseCount_ == 0) {
        hideGuide();
        playFninishAnimation();
    }
}

bool CheckOutForm::checkAllCoin() const {
    if (checkoutState_ != CHECKOUT_STATE_SORTING || moneyPieces_.empty()) {
        return true;
    }
    for (Widget* piece : moneyPieces_) {
        if (piece->isTouchEnabled()) {
            return false;
        }
    }
    return true;
}

// Points from a randomly chosen unsorted piece to its box. Nothing is shown when all are sorted or
// there is no overlay.
void CheckOutForm::showCoinStepGuide() {
    std::vector<Widget*> waiting;
    for (Widget* piece : moneyPieces_) {
        if (piece->isTouchEnabled()) {
            waiting.push_back(piece);
        }
    }
    UIGuideForm* overlay = UIGuideForm::find();
    if (waiting.empty() || overlay == nullptr) {
        return;
    }
    Widget* piece = waiting[static_cast<size_t>(std::rand()) % waiting.size()];
    Widget* box = moneyBoxes_[static_cast<size_t>(piece->getTag()) % moneyBoxes_.size()];
    // The home position is used, not the current one, because a released piece may still be on its
    // way back when this runs.
    engine::Vec2 from = NodeHomeData::getHomePosition(piece);
    if (engine::Node* parent = piece->getParent()) {
        from = parent->convertToWorldSpace(from);
    }
    const engine::Size size = box->getContentSize();
    overlay->showSlideGuide(
        from, GTools::toWorldPoint(box) + engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

// Leads from sorting to the receipt. Each path ends in onPrinted, so a missing skeleton or
// animation does not stop the order.
void CheckOutForm::playFninishAnimation() {
    ++drawerCloseCount_;
    drawer_->setVisible(false);
    if (cashRegister_ == nullptr) {
        onPrinted();
        return;
    }
    cashRegister_->setAnimation(0, ANI_CLOSE, false);
    // Queued behind the closing animation on the same track, so the two play in turn.
    engine::TrackEntry* print = cashRegister_->addAnimation(0, ANI_PRINT, false);
    SoundManage::getInstance()->playSound(SOUND_DRAWER_CLOSE);
    SoundManage::getInstance()->playSound(SOUND_PRINT);
    if (print == nullptr) {
        onPrinted();  // a register without the print animation offers the receipt at once
        return;
    }
    // The receipt comes out when the printing has been seen, not when the drawer has shut.
    cashRegister_->setTrackCompleteListener(print, [this](engine::TrackEntry*) { onPrinted(); });
}

// Offers the receipt once; printed_ turns a repeated call into nothing, which keeps a later one
// from putting a paid order back into the receipt state.
void CheckOutForm::onPrinted() {
    if (printed_) {
        return;
    }
    printed_ = true;
    checkoutState_ = CHECKOUT_STATE_RECEIPT;
    if (cashRegister_ != nullptr) {
        cashRegister_->setAnimation(0, ANI_IDLE, true);
    }
    ticket_->setVisible(true);
    ticket_->setTouchEnabled(true);
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->showSlideGuide(GTools::toWorldPoint(ticket_), GTools::toWorldPoint(heroBlock_));
    }
}

// The receipt has arrived when its own point lies inside the customer's block.
void CheckOutForm::onTouchTicket(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    dragToCustomer(ticket_, type, true, [this] {
        return GTools::toWorldRect(heroBlock_).containsPoint(GTools::toWorldPoint(ticket_));
    });
}

// Tested the other way round from the receipt: the bag must cover the customer's point. Without a
// customer figure it is never reached.
void CheckOutForm::onTouchBag(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    dragToCustomer(bag_, type, false, [this] {
        return customer_ != nullptr &&
               GTools::toWorldRect(bag_).containsPoint(GTools::toWorldPoint(customer_));
    });
}

// Shared drag for the bag and the receipt. The reached test runs after each move, so it sees the
// item's new position, and handOver decides by the state whether the arrival counts.
void CheckOutForm::dragToCustomer(Widget* item, Widget::TouchEventType type, bool receipt,
                                  const std::function<bool()>& reached) {
    switch (type) {
        case Widget::TouchEventType::Began:
            SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
            return;
        case Widget::TouchEventType::Moved:
            followTouch(item);
            if (reached()) {
                handOver(item, receipt);
            }
            return;
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            // A handed-over item is untouchable; only one still in play goes back to its place.
            if (item->isTouchEnabled()) {
                restoreWidgetPosition(item, HOME_SECONDS, -1);
            }
            return;
    }
}

void CheckOutForm::handOver(Widget* widget, bool receipt) {
    // Only the offered receipt pays: the bag before the drawer has closed, and anything after
    // the order was paid, goes back home instead of paying again.
    if (checkoutState_ != CHECKOUT_STATE_RECEIPT) {
        return;
    }
    // Untouchable as well as hidden, so the end of this same drag does not send the item home.
    widget->setTouchEnabled(false);
    widget->setVisible(false);
    hideGuide();
    // Set before the delayed credit is scheduled. Further moves then fail the state check above,
    // so creditPay is scheduled once per order.
    checkoutState_ = CHECKOUT_STATE_PAID;
    // Paid: the order can no longer be dropped from the menu either.
    setIsFinishOperation(true);
    if (receipt) {
        addParticleOnNode(STAR_PARTICLE, this, GTools::toWorldPoint(heroBlock_), 10);
        SoundManage::getInstance()->playSound(RES_SOUND_ID_FINISH);
    }
    delayExecute(nextButton_, CREDIT_DELAY, [this] { creditPay(); });
}

// Saves the pay before posting the refresh, so listeners that read the coins see the new total.
// With 250 saved and a pay of 30 the save becomes 280; a save without coins counts as 0.
void CheckOutForm::creditPay() {
    ++creditCount_;
    SaveManage* save = SaveManage::getInstance();
    save->setIntSave(SAVE_ID_INT_COIN, save->getIntSave(SAVE_ID_INT_COIN, 0) + pay_);
    engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);

    const engine::Size window = getWindowSize();
    float iconHeight = 0.0f;
    // The icon is made only to measure it and is not added to the screen. If it is 60 high the
    // text starts 30 below the centre; if it cannot be loaded, the text starts at the centre.
    if (engine::Sprite* icon = engine::Sprite::create(COIN_ICON)) {
        iconHeight = icon->getContentSize().height;
    }
    if (engine::Label* text =
            engine::Label::createWithTTF("+" + std::to_string(pay_), PAY_FONT, 50.0f)) {
        text->setTextColor(engine::Color4B(255, 255, 0, 255));
        text->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        text->setPosition(window.width / 2.0f, window.height / 2.0f - iconHeight / 2.0f);
        addChild(text, 99);
        // The text removes itself after its rise, so nothing has to keep track of it.
        text->runAction(engine::Sequence::create(
            engine::MoveBy::create(PAY_TEXT_SECONDS, engine::Vec2(0.0f, PAY_TEXT_RISE)),
            engine::RemoveSelf::create()));
    }

    nextButton_->setVisible(true);
    nextButton_->setTouchEnabled(true);
    RepeatButtonAction(nextButton_);
}

void CheckOutForm::onTouchNext(engine::Ref* sender, Widget::TouchEventType type) {
    if (pressedButton(sender, type) == nullptr) {
        return;
    }
    delayEnableWidget(nextButton_, 0.5f);
    // The ending waits half a second on the button after the press.
    delayExecute(nextButton_, 0.5f, [this] { showGameOver(); });
}

void CheckOutForm::showGameOver() {
    const engine::Size window = getWindowSize();
    addParticleOnNode(FINISH_PARTICLE, this,
                      engine::Vec2(window.width / 2.0f, window.height / 2.0f), 10);
    if (RoleArmature* role = Player::getInstance()->getCurrentRole()) {
        role->playRandomFinishEffect();
    }
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideCircle();
        overlay->hideGuide();
    }
    // Without the praise the order still ends, or the customer would wait at the till for good.
    WelldoneForm::showPraiseThen(
        WELLDONE_ANI_CHECKOUT,
        [] {
            if (GameScene* running = GameScene::getRunningGameScene()) {
                running->showWinForm(WINDOW_ID_HALL);
            }
            engine::NotificationCenter::getInstance()->post(NOTIFY_FINISH_JOB);
        },
        "checkout");
}

void CheckOutForm::onKeyReleased(engine::KeyCode key, engine::EventKeyboard* event) {
    // Once the order is paid the back key is swallowed, since leaving then would skip the praise
    // and the finish notice it posts. In the other states, and for other keys, the base form
    // handles the event.
    if (key == engine::KeyCode::Back && checkoutState_ == CHECKOUT_STATE_PAID) {
        event->stopPropagation();
        return;
    }
    Form::onKeyReleased(key, event);
}
