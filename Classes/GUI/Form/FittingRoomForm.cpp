// The fitting room's build, its fitting mode (the cloth and fabric lists, the garment on the
// figure, the check mark and the lock gate), the end of the step and the refusal.
#include "GUI/Form/FittingRoomForm.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/Player.h"
#include "Common/SoundManage.h"
#include "Entity/ItemList.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/ClipperNode.h"
#include "GUI/Common/ClothRender.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/ScissorNode.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Common/UnlockItemForm.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::ListView;
using engine::ui::Widget;

// Builds the fitting screen and runs it until the order goes on or is turned down. createUI
// gathers the layout's widgets, builds the figure and the wish, then showFittingMode fills the
// lists and dresses the figure in the first pair. A tap passes through pressRowIcon; a cloth goes
// by the lock gate, rebuilds the fabric rows and picks the first fabric, and a fabric redraws the
// garment and sets the check mark. Both ways meet in chosenClothID_ and chosenMaterialID_, which
// are compared with the current order. dressFigure runs before the first choice, because later
// ones update its garment.
constexpr int MESSAGE_DENY_ORDER = 11;
// Must stay longer than NEXT_DELAY: after a tap at 0 s the step runs at 0.3 s and the button wakes
// at 0.5 s, so a second tap cannot queue the step twice.
constexpr float BUTTON_LOCK_SECONDS = 0.5f;
constexpr float CHOICE_DELAY = 0.5f;
constexpr float NEXT_DELAY = 0.3f;
constexpr float LIST_SCROLL_DELAY = 0.2f;
constexpr float LIST_SCROLL_SECONDS = 0.5f;
constexpr float WISH_OFFSET_X = 100.0f;
constexpr int CHECK_MARK_Z = 10;
constexpr int SCISSOR_Z = 100;

// The cloth's icon cut out of the fabric, with the icon's shadow on top: the wish in the bubble
// and every fabric swatch. Null when the clipping node cannot be built.
ClipperNode* makeSwatch(const MaterialModel* material, const ClothModel* cloth) {
    ClipperNode* swatch = ClipperNode::create(engine::Sprite::create(material->getSmallFile()),
                                              engine::Sprite::create(cloth->getIcon()));
    if (swatch == nullptr) {
        return nullptr;
    }
    if (engine::Sprite* shadow = engine::Sprite::create(cloth->getIconShadow())) {
        // A child is placed from its parent's lower left corner, so half the size centres the
        // shadow: a 100 by 80 swatch puts it at 50, 40.
        const engine::Size size = swatch->getContentSize();
        shadow->setPosition(size.width / 2.0f, size.height / 2.0f);
        swatch->addChild(shadow);
    }
    return swatch;
}

Widget* requireWidget(Widget* root, const char* name, const char* file) {
    return Form::requireLayoutWidget(root, name, "fitting", file);
}

// The figure's own pieces, back to front, with the garment slotting in by its class's z-order.
struct FigurePiece {
    const char* name;
    int z;
};
// The gaps leave room for the garment: with a class z-order of 3 it is drawn over "Img_Cloth_Up"
// at 2 but under "Img_Shoe" at 5 and the measuring lines at 10.
constexpr FigurePiece FIGURE_PIECES[] = {
    {"Img_Role", 0}, {"Img_Cloth_Down", 1}, {"Img_Cloth_Up", 2},
    {"Img_Shoe", 5}, {"Panel_Line", 10},
};

}  // namespace

FittingRoomForm::FittingRoomForm() : Form(WINDOW_ID_FITTING_ROOM) {
    // The callback keeps a bare pointer to this form, so the registration must not outlive it; the
    // destructor takes it back under the same name.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* sender) { refresh(sender); }, NOTIFY_REFRESH);
}

FittingRoomForm::~FittingRoomForm() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NOTIFY_REFRESH);
}

engine::Scene* FittingRoomForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When init fails the form is dropped and the caller still gets a scene, just an empty one.
    if (auto* form = engine::initAndAutorelease(new FittingRoomForm())) {
        scene->addChild(form);
    }
    return scene;
}

const char* FittingRoomForm::lineNameKey(int line) {
    static const char* const KEYS[LINE_COUNT] = {"Txt_Shoulder", "Txt_Waist", "Txt_Hips", "Txt_Top",
                                                 "Txt_Bottom"};
    // The range is tested before the table is read: 4 gives "Txt_Bottom", while -1 and 5 do not
    // reach KEYS.
    return line >= 0 && line < LINE_COUNT ? KEYS[line] : "";
}

bool FittingRoomForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

bool FittingRoomForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return false;  // the loader has logged why
    }
    addChild(root_);
    // The background lies at the back, the game panel over it and the tools on top, so the trays
    // and buttons cover the figure wherever they overlap.
    GTools::setWidgetZOrder(root_, "Img_Bg", 0);
    GTools::setWidgetZOrder(root_, "Panel_Game", 50);
    GTools::setWidgetZOrder(root_, "Panel_Tools", 99);
    gamePanel_ = requireWidget(root_, "Panel_Game", LAYOUT_FILE);
    toolsPanel_ = requireWidget(root_, "Panel_Tools", LAYOUT_FILE);
    dot1_ = requireWidget(gamePanel_, "Img_Dot_1", LAYOUT_FILE);
    dot2_ = requireWidget(gamePanel_, "Img_Dot_2", LAYOUT_FILE);
    wishBubble_ = requireWidget(gamePanel_, "Image_Dialog", LAYOUT_FILE);
    checkMark_ = requireWidget(wishBubble_, "Image_Check", LAYOUT_FILE);
    mask_ = requireWidget(gamePanel_, "Panel_Mask", LAYOUT_FILE);
    nextButton_ = requireWidget(toolsPanel_, "Img_Next", LAYOUT_FILE);
    denyButton_ = requireWidget(toolsPanel_, "Img_Deny", LAYOUT_FILE);
    clothTray_ = requireWidget(toolsPanel_, "Img_Tools_List", LAYOUT_FILE);
    materialTray_ = requireWidget(toolsPanel_, "Img_Tools_List_Material", LAYOUT_FILE);
    board_ = requireWidget(toolsPanel_, "Img_FittingBoard", LAYOUT_FILE);
    // The cast gives null for a widget of another type as well as for a missing one, so the joint
    // test below catches both. The two lists are fetched the same way.
    valueText_ =
        dynamic_cast<engine::ui::Text*>(requireWidget(toolsPanel_, "Txt_Line_Number", LAYOUT_FILE));
    // Left out of the joint test below: the screen works without a base, and the centring loop
    // skips a null one.
    Widget* base = requireWidget(root_, "Img_Base", LAYOUT_FILE);
    clothList_ = dynamic_cast<ListView*>(requireWidget(clothTray_, "ListView_1", LAYOUT_FILE));
    materialList_ =
        dynamic_cast<ListView*>(requireWidget(materialTray_, "ListView_1", LAYOUT_FILE));
    // One missing part fails the whole build, and init with it. The code after this point relies
    // on it and uses these pointers without testing them again.
    if (gamePanel_ == nullptr || toolsPanel_ == nullptr || dot1_ == nullptr || dot2_ == nullptr ||
        wishBubble_ == nullptr || checkMark_ == nullptr || mask_ == nullptr ||
        nextButton_ == nullptr || denyButton_ == nullptr || board_ == nullptr ||
        valueText_ == nullptr || clothList_ == nullptr || materialList_ == nullptr) {
        return false;
    }

    const float middle = getWindowSize().width / 2.0f;
    for (Widget* centred : {base, dot1_, dot2_}) {
        if (centred != nullptr) {
            centred->setPositionX(middle);
        }
    }
    // Has to follow the centring loop, since it reads the dot's new place: in a window 1000 wide
    // the dot stands at 500 and the bubble at 600.
    wishBubble_->setPositionX(dot1_->getPositionX() + WISH_OFFSET_X);
    GTools::layoutRight(clothTray_);

    // Needs the first dot already centred, because the figure is put on it, and must come before
    // showFittingMode, which dresses the figure.
    buildFigure();
    mask_->setVisible(false);
    hideWidgetItem(toolsPanel_);
    buildWish();

    if (auto* image = dynamic_cast<engine::ui::ImageView*>(nextButton_)) {
        GTools::setLocalImage(image, "Img_NextStep");
    }
    // Stays hidden until a fabric is chosen. With a filled cloth list that happens during
    // showFittingMode below; when the ordered cloth has no record, no fabric is chosen and the
    // button stays away.
    nextButton_->setVisible(false);
    nextButton_->setTouchEnabled(true);
    nextButton_->addTouchEventListener(this, &FittingRoomForm::onTouchNext);
    GTools::layoutRight(nextButton_);
    RepeatButtonAction(nextButton_);
    denyButton_->setVisible(false);
    denyButton_->setTouchEnabled(true);
    denyButton_->addTouchEventListener(this, &FittingRoomForm::onTouchDeny);

    showFittingMode();
    return true;
}

void FittingRoomForm::buildFigure() {
    RoleArmature* customer = Player::getInstance()->getCurrentRole();
    // Each early return here leaves figure_ null, which dressFigure tests for, so the rest of the
    // screen is still built.
    RoleModel* role = customer != nullptr ? customer->getRole() : nullptr;
    if (role == nullptr) {
        engine::logWarning("fitting", "fitting room: no current customer; no figure to fit");
        return;
    }
    // Copied before the layout is loaded, so the measures are there even when the figure is not.
    measures_ = role->getModelSize();
    figure_ = engine::ui::LayoutLoader::load(role->getModelConfig());
    if (figure_ == nullptr) {
        return;  // the loader has logged why
    }
    figure_->setPosition(dot1_->getPosition());
    figure_->setScale(FIGURE_SCALE_FIT);
    gamePanel_->addChild(figure_);
    for (const FigurePiece& piece : FIGURE_PIECES) {
        GTools::setWidgetZOrder(figure_, piece.name, piece.z);
    }
}

void FittingRoomForm::buildWish() {
    Widget* place = findWidgetByName(wishBubble_, "Image_Cloth");
    // The layout's own picture only marks the place: it is hidden even if no wish can be drawn,
    // and its position is lent to the swatch below.
    if (place != nullptr) {
        place->setVisible(false);
    }
    ItemList* items = ItemList::getInstance();
    Player* player = Player::getInstance();
    const ClothModel* cloth = items->getClothByID(player->getCustomClothID());
    const MaterialModel* material = items->getMaterialModeById(player->getCustomMaterialID());
    if (cloth == nullptr || material == nullptr) {
        return;  // an empty bubble
    }
    if (ClipperNode* wish = makeSwatch(material, cloth)) {
        wish->setPosition(place != nullptr ? place->getPosition() : engine::Vec2::ZERO);
        wish->setScale(WISH_SCALE);
        wishBubble_->addChild(wish);
    }
}

void FittingRoomForm::showFittingMode() {
    mode_ = FITTING_MODE_FIT;
    Player* player = Player::getInstance();
    // Read before the lists are filled, because fillClothList takes the class of cloths to offer
    // from this id.
    orderedClothID_ = player->getCustomClothID();
    chosenClothID_ = 0;
    clothTray_->setVisible(true);
    materialTray_->setVisible(true);
    denyButton_->setVisible(true);

    fillClothList();
    prepareMaterialList();

    ItemList* items = ItemList::getInstance();
    // Tests the rows rather than the records: fillClothList leaves the list empty when the row
    // template or the ordered cloth's record is missing.
    if (!clothList_->getItems().empty() && !items->getMaterialModels().empty()) {
        chosenClothID_ = clothList_->getItems().front()->getTag();
        chosenMaterialID_ = items->getMaterialModels().front()->getID();
        // Draws the same pair that the next call chooses, so that call finds the garment's ids
        // unchanged and does not draw it a second time.
        dressFigure();
        onClothUseCallback(chosenClothID_);
    }
    // Runs last because appendRow hides both badges on every new row; this pass puts them back on
    // the cloths that are still locked.
    refresh(nullptr);
}

engine::RefPtr<Widget> FittingRoomForm::takeRowTemplate(ListView* list, const char* what) {
    // Takes its hold before the list is emptied below. Without it, removing the row would free the
    // template that is about to be cloned.
    engine::RefPtr<Widget> rowTemplate(findWidgetByName(list, "Panel_Row_Item"));
    if (!rowTemplate) {
        engine::logWarning("fitting", "%s: the %s list has no \"Panel_Row_Item\"", LAYOUT_FILE,
                           what);
        return rowTemplate;
    }
    list->removeAllItems();
    return rowTemplate;
}

Widget* FittingRoomForm::appendRow(ListView* list, Widget* rowTemplate, int id,
                                   RowTouchHandler handler) {
    Widget* row = rowTemplate->clone();
    // The id goes on the row and on its icon because they have different readers: refresh reads
    // the row's tag, and a tap reads the icon's.
    row->setTag(id);
    hideSubWidgetByName(row, "Img_Lock");
    hideSubWidgetByName(row, "Img_Video");
    list->pushBackCustomItem(row);
    Widget* icon = findWidgetByName(row, "Img_Icon");
    if (icon != nullptr) {
        icon->setTag(id);
        icon->setTouchEnabled(true);
        icon->addTouchEventListener(this, handler);
    }
    return icon;
}

void FittingRoomForm::fillClothList() {
    clothList_->setClippingEnabled(true);
    clothList_->setScrollBarEnabled(false);
    const engine::RefPtr<Widget> rowTemplate = takeRowTemplate(clothList_, "cloth");
    if (!rowTemplate) {
        return;
    }

    ItemList* items = ItemList::getInstance();
    // The order's cloth stands for its whole class: the list offers every cloth of that class, so
    // the player can also pick a wrong one.
    const ClothModel* ordered = items->getClothByID(orderedClothID_);
    if (ordered == nullptr) {
        // Nothing to fit: no garment, no next step; the player can still turn the order down.
        engine::logWarning("fitting", "fitting room: ordered cloth %d has no record",
                           orderedClothID_);
        return;
    }
    for (const ClothModel* cloth : items->getClothItemsByClass(ordered->getClass())) {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(appendRow(
            clothList_, rowTemplate.get(), cloth->getID(), &FittingRoomForm::onTouchCloth));
        if (icon != nullptr) {
            // Taken before the icon switches to its picture's own size, since the failure branch
            // needs the layout's size to restore the tap area.
            const engine::Size slot = icon->getContentSize();
            icon->ignoreContentAdaptWithSize(true);
            if (!icon->loadTexture(cloth->getIcon())) {
                // A missing picture leaves an empty slot that can still be tapped.
                icon->ignoreContentAdaptWithSize(false);
                icon->setContentSize(slot);
            }
        }
    }
}

void FittingRoomForm::prepareMaterialList() {
    materialList_->setScrollBarEnabled(false);
    // Kept in a member, unlike the cloth template, because each cloth choice clones it again. If
    // it is null, onClothUseCallback changes no choice.
    materialRowTemplate_ = takeRowTemplate(materialList_, "fabric");
    if (!materialRowTemplate_) {
        return;
    }

    // The rows hold clippers of their own; the scissor cuts them at the tray's list.
    ScissorNode* scissor = engine::initAndAutorelease(new ScissorNode());
    // Without a scissor the list simply stays in the tray, uncut at its edges but still usable.
    if (scissor == nullptr) {
        return;
    }
    scissor->setAnchorPoint(engine::Vec2::ZERO);
    // The scissor takes over the list's place and size, so both must be read before the list is
    // moved. A list at 20, 30 gives a scissor at 20, 30 and then sits at 0, 0 inside it, which
    // leaves it where it was on screen.
    scissor->setPosition(materialList_->getPosition());
    scissor->setContentSize(materialList_->getContentSize());
    materialTray_->addChild(scissor, SCISSOR_Z);
    scissor->setIsScissorEnabled(true);
    // Held while it changes parents, so that leaving the tray does not free it.
    engine::RefPtr<ListView> list(materialList_);
    materialList_->removeFromParent();
    materialList_->setPosition(engine::Vec2::ZERO);
    scissor->addChild(materialList_);
}

void FittingRoomForm::dressFigure() {
    ItemList* items = ItemList::getInstance();
    const ClothModel* cloth = items->getClothByID(chosenClothID_);
    // A cloth without a record also ends as a null class, so the one test below covers both and
    // cloth can be used freely after it.
    const ClothClass* clothClass =
        cloth != nullptr ? items->getClothClassByID(cloth->getClass()) : nullptr;
    if (clothClass == nullptr || figure_ == nullptr) {
        return;
    }
    // The garment replaces the figure's own piece: class type 0 hides "Img_Cloth_Up", and any
    // other type hides "Img_Cloth_Down".
    hideSubWidgetByName(figure_,
                        clothClass->getClothType() != 0 ? "Img_Cloth_Down" : "Img_Cloth_Up");
    ClothRender* garment = ClothRender::create(chosenClothID_, chosenMaterialID_);
    // garment_ then stays null; later choices skip the drawing but still move the check mark and
    // show the next button.
    if (garment == nullptr) {
        return;
    }
    garment->setPosition(cloth->getLocation());
    figure_->addChild(garment, clothClass->getClothZOrder());
    garment->setScaleX(cloth->getLocationScale().x);
    garment->setScaleY(cloth->getLocationScale().y);
    garment_ = garment;
}

void FittingRoomForm::onTouchCloth(engine::Ref* sender, Widget::TouchEventType type) {
    // Goes through chooseCloth, where a locked cloth is stopped; fabrics have no such gate and are
    // chosen directly.
    pressRowIcon(sender, type, [this](int clothID) { chooseCloth(clothID); });
}

void FittingRoomForm::onTouchMaterial(engine::Ref* sender, Widget::TouchEventType type) {
    pressRowIcon(sender, type,
                 [this](int materialID) { onMaterialUseClickCallback(materialID, true); });
}

void FittingRoomForm::pressRowIcon(engine::Ref* sender, Widget::TouchEventType type,
                                   std::function<void(int)> choose) {
    // A row's icon squashes and sounds when the touch ends, and chooses half a second later;
    // the delayed call keeps it untouchable until then, so a second tap cannot choose twice.
    auto* icon = dynamic_cast<Widget*>(sender);
    if (icon == nullptr || type != Widget::TouchEventType::Ended) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    ButtonAction(icon);
    // The id is read from the icon's tag when the delay ends, which lets one handler serve all
    // rows of a list.
    delayExecuteWithNode(icon, CHOICE_DELAY, [choose = std::move(choose)](engine::Node* node) {
        choose(node->getTag());
    });
}

void FittingRoomForm::chooseCloth(int clothID) {
    const ClothModel* cloth = ItemList::getInstance()->getClothByID(clothID);
    // Lock type 0 passes straight on. A locked cloth without permission opens the unlock form and
    // leaves the current choice as it was; the player taps the cloth again after unlocking it. An
    // id without a record falls through to onClothUseCallback, which ignores it.
    if (cloth != nullptr && cloth->getLockType() > 0 &&
        !Permission::getInstance()->getItemPermission(cloth->getKey())) {
        // Both lock types are sold for coins here; a video badge stays until a video unlocks it.
        if (UnlockItemForm* unlock = UnlockItemForm::create()) {
            unlock->setModuleID(getWindowID());
            unlock->setItemID(clothID);
            unlock->show();
        }
        return;
    }
    onClothUseCallback(clothID);
}

void FittingRoomForm::onClothUseCallback(int clothID) {
    ItemList* items = ItemList::getInstance();
    if (const ClothModel* cloth = items->getClothByID(clothID);
        cloth != nullptr && materialRowTemplate_) {
        // Set before the rows are built, because choosing the first fabric inside the loop already
        // draws and compares with this cloth.
        chosenClothID_ = clothID;
        materialList_->removeAllItems();
        const std::vector<MaterialModel*> materials = items->getMaterialModels();
        for (size_t i = 0; i < materials.size(); ++i) {
            Widget* icon = appendRow(materialList_, materialRowTemplate_.get(),
                                     materials[i]->getID(), &FittingRoomForm::onTouchMaterial);
            // appendRow answers the icon and not the row, so the row just added is fetched from
            // the end of the list.
            hideSubWidgetByName(materialList_->getItems().back(), "Img_Item");
            if (icon == nullptr) {
                continue;
            }
            // The icon's own picture is made invisible but must still take touches. With cascading
            // left on, its opacity of 0 would also hide the swatch added to it as a child.
            icon->setCascadeOpacityEnabled(false);
            icon->setOpacity(0);
            if (ClipperNode* swatch = makeSwatch(materials[i], cloth)) {
                // This tag is the position in the list, not a fabric id; the id that a tap uses is
                // the icon's tag.
                swatch->setTag(static_cast<int>(i));
                const engine::Size size = icon->getContentSize();
                swatch->setPosition(size.width / 2.0f, size.height / 2.0f);
                icon->addChild(swatch);
            }
            // A new cloth starts over with the first fabric, even if the player had picked another
            // one. This call redraws the garment, updates the check mark and shows the next
            // button.
            if (i == 0) {
                onMaterialUseClickCallback(icon->getTag(), true);
            }
        }
    }
    // The list starts at its end and, 0.2 s later, glides to the top in 0.5 s, so the player sees
    // that there are more fabrics than fit. This part also runs when the cloth id was unknown.
    materialList_->jumpToBottom();
    // The delayed call holds the list weakly: it does not keep it alive, and does nothing if the
    // list has gone by then.
    engine::WeakRef<ListView> list(materialList_);
    delayExecute(materialList_, LIST_SCROLL_DELAY, [list] {
        if (ListView* shown = list.get()) {
            shown->scrollToTop(LIST_SCROLL_SECONDS, true);
        }
    });
}

void FittingRoomForm::onMaterialUseClickCallback(int materialID, bool showNext) {
    Player* player = Player::getInstance();
    // An unknown fabric keeps the previous choice, but the check mark and the next button below
    // are still brought up to date.
    if (ItemList::getInstance()->getMaterialModeById(materialID) != nullptr) {
        chosenMaterialID_ = materialID;
        // Drawing the garment is the costly part of a choice: only a new cloth or fabric
        // redraws it (the render made at the build already shows the first pair).
        if (garment_ != nullptr && (garment_->getClothID() != chosenClothID_ ||
                                    garment_->getMaterialID() != chosenMaterialID_)) {
            const ClothModel* cloth = ItemList::getInstance()->getClothByID(chosenClothID_);
            garment_->setClothID(chosenClothID_);
            garment_->setMaterialID(chosenMaterialID_);
            garment_->refresh();
            // Place and scale belong to the cloth's record, so they are set again after a redraw;
            // otherwise the new garment would hang where the last one did.
            if (cloth != nullptr) {
                garment_->setScaleX(cloth->getLocationScale().x);
                garment_->setScaleY(cloth->getLocationScale().y);
                garment_->setPosition(cloth->getLocation());
            }
        }
    }
    // Both halves must match: for an order of cloth 3 in fabric 7, the pair 3 and 2 shows no mark
    // and the pair 3 and 7 does.
    const bool matched = player->getCustomClothID() == chosenClothID_ &&
                         player->getCustomMaterialID() == chosenMaterialID_;
    checkMark_->setLocalZOrder(CHECK_MARK_Z);
    checkMark_->setVisible(matched);
    // Does not depend on the match, so the player may go on with a wrong pair. False leaves the
    // button as it is and does not hide it.
    if (showNext) {
        nextButton_->setVisible(true);
    }
}

void FittingRoomForm::refresh(engine::Ref* /*sender*/) {
    // The observer is registered in the constructor, so a refresh can arrive before createUI has
    // found the lists.
    if (clothList_ == nullptr || materialList_ == nullptr) {
        return;
    }
    Permission* permission = Permission::getInstance();
    for (Widget* row : clothList_->getItems()) {
        const ClothModel* cloth = ItemList::getInstance()->getClothByID(row->getTag());
        if (cloth == nullptr) {
            continue;
        }
        // Both badges are cleared first, so a cloth unlocked since the last pass loses its badge
        // without a case of its own.
        hideSubWidgetByName(row, "Img_Lock");
        hideSubWidgetByName(row, "Img_Video");
        // Each lock type asks its own question: a video cloth keeps its badge until its video
        // unlock is recorded, even if it has been bought, while a coin cloth loses it with the
        // item permission.
        if (cloth->getLockType() == LOCK_TYPE_VIDEO &&
            !permission->isVideoUnlock(cloth->getKey())) {
            showSubWidgetByName(row, "Img_Video");
        } else if (cloth->getLockType() == LOCK_TYPE_COINS &&
                   !permission->getItemPermission(cloth->getKey())) {
            showSubWidgetByName(row, "Img_Lock");
        }
    }
    // Fabrics are not locked on this screen: whatever badges their rows carry are hidden.
    for (Widget* row : materialList_->getItems()) {
        if (ItemList::getInstance()->getMaterialModeById(row->getTag()) != nullptr) {
            hideSubWidgetByName(row, "Img_Lock");
            hideSubWidgetByName(row, "Img_Video");
        }
    }
}

void FittingRoomForm::onTouchNext(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    delayEnableWidget(button, BUTTON_LOCK_SECONDS);
    delayExecute(this, NEXT_DELAY, [this] {
        // One button serves both modes. The mode is read when the delay ends: fitting leads to the
        // measuring, and measuring ends the step.
        if (mode_ == FITTING_MODE_FIT) {
            showMeasureMode();
        } else {
            showGameOver();
        }
    });
}

void FittingRoomForm::showGameOver() {
    if (auto* guide = UIGuideForm::find()) {
        guide->hideGuide();
    }
    // Saved before the switch, which destroys this screen. Just the cloth is handed on; the fabric
    // tried here is not stored.
    Player::getInstance()->setClothID(chosenClothID_);
    if (GameScene* scene = GameScene::getRunningGameScene()) {
        scene->showWinForm(WINDOW_ID_MEASUREMENT);
    }
}

void FittingRoomForm::onTouchDeny(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    delayEnableWidget(button, BUTTON_LOCK_SECONDS);
    // The answer handler captures nothing of this form, because it goes on running after the
    // switch has destroyed it.
    AlertDialog* dialog =
        AlertDialog::createDialog(MESSAGE_DENY_ORDER, true, [](Enum_AlertDialogButton pressed) {
            if (pressed != ALERT_BUTTON_YES) {
                return;
            }
            // The switch destroys this screen: nothing of it is touched after.
            if (GameScene* scene = GameScene::getRunningGameScene()) {
                scene->showWinForm(WINDOW_ID_HALL);
            }
            // Posted after the hall has been opened, and also when there is no running game scene
            // to open it in.
            engine::NotificationCenter::getInstance()->post(NOTIFY_DENY_JOB);
        });
    if (dialog != nullptr) {
        dialog->show();
    }
}
