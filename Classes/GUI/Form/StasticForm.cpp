// The statistics board: the four rows from the day records, the localised title and button,
// and the close that hands the day back to the hall.
#include "GUI/Form/StasticForm.h"

#include <cstdio>
#include <vector>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Common/VexoUtils.h"
#include "Entity/ItemList.h"
#include "Entity/RoleModel.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

}  // namespace

StasticForm::StasticForm() : Form(WINDOW_ID_STASTIC) {}

StasticForm::~StasticForm() = default;

StasticForm* StasticForm::create() {
    return engine::initAndAutorelease(new StasticForm());
}

bool StasticForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

void StasticForm::closeForm(engine::Ref* sender) {
    Form::closeForm(sender);
}

void StasticForm::show() {
    GameScene* scene = GameScene::getRunningGameScene();
    if (scene == nullptr) {
        engine::logWarning("game", "statistics board: no game scene running, not shown");
        return;
    }
    scene->addPopLayer(this, POPUP_Z_ORDER);
}

bool StasticForm::readDayRecord(const std::string& record, int& roleId, int& coins) {
    // The braced list of the record: "{role,coins}", or "{role, 0}" for a refused order.
    const std::vector<int> numbers = vexo::VexoUtils::SplitStringToInt(record, ",");
    if (numbers.size() < 2) {
        return false;
    }
    roleId = numbers[0];
    coins = numbers[1];
    return true;
}

bool StasticForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return true;  // the loader has logged why; the board shows nothing and cannot close
    }
    addChild(root_);
    // The layout's dark panel covers the window, so the hall behind cannot be pressed.
    coverWindow(root_);

    const engine::Size window = getWindowSize();
    if (Widget* centre = findWidgetByName(root_, "Img_Center")) {
        centre->setPosition(window.width / 2.0f, window.height / 2.0f + BOARD_RAISE);
    }
    if (Widget* spine = findWidgetByName(root_, "Panel_Spine")) {
        spine->setPosition(window.width / 2.0f, window.height / 2.0f);
    }

    for (int row = 1; row <= DAY_ROWS; ++row) {
        char name[16];
        std::snprintf(name, sizeof name, "Img_Item_%d", row);
        fillRow(row, findWidgetByName(root_, name));
    }

    GTools::setLocalImage(
        dynamic_cast<engine::ui::ImageView*>(findWidgetByName(root_, "Img_Title")),
        "Img_Title_Statstic");
    if (Widget* close = findWidgetByName(root_, "Img_Close")) {
        GTools::setLocalText(close, "Txt_Msg_Ok");
        close->setTouchEnabled(true);
        close->addTouchEventListener(this, &StasticForm::onTouchClose);
    }

    showFormAction(root_, "Panel_Game", "Img_Center", 1.0f);
    return true;
}

void StasticForm::fillRow(int row, Widget* item) {
    if (item == nullptr) {
        return;
    }
    const int saveId = SAVE_ID_STRING_ROLE1_DATA + row - 1;
    const std::string record =
        engine::KeyValueStore::getInstance()->getStringForKey(SaveMapping::getSaveKey(saveId), "");
    int roleId = 0;
    int coins = 0;
    if (record.empty()) {
        item->setVisible(false);
        return;
    }
    if (!readDayRecord(record, roleId, coins)) {
        engine::logWarning("game", "statistics board: day record %d \"%s\" is not two numbers", row,
                           record.c_str());
        item->setVisible(false);
        return;
    }
    item->setVisible(true);
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(item, "Img_Icon"))) {
        if (RoleModel* role = ItemList::getInstance()->getRoleByID(roleId)) {
            icon->loadTexture(role->getHeadIcon());
            // The picture's own size, whatever size the layout gave the icon.
            icon->ignoreContentAdaptWithSize(true);
        }
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(findWidgetByName(item, "Txt_Coins"))) {
        text->setString(std::to_string(coins));
    }
}

void StasticForm::onTouchClose(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr || closing_) {
        return;
    }
    // A second finger during the close animation must not close (and call back) twice.
    closing_ = true;
    delayEnableWidget(button, CLOSE_BUTTON_REST);
    engine::WeakRef<StasticForm> self(this);
    closeFormAction(root_, false, "Panel_Game", "Img_Center", [self](engine::Node*) {
        StasticForm* form = self.get();
        if (form == nullptr) {
            return;
        }
        form->root_ = nullptr;  // the layout leaves the form right after this call
        if (form->callfunc_) {
            const std::function<void()> callfunc = form->callfunc_;
            callfunc();
        }
    });
}
