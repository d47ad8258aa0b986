// The screenshot popup: capture on entering, the flash, and the save with what follows it.
#include "GUI/Form/PhotoForm.h"

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "SDK/VexoSDK.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

// Takes a picture of one work screen and drives what the player can do with it. The target window
// must be set before the form enters the scene, because the first entry builds the layout, takes
// the picture and starts the flash in one go. The buttons set two request flags and start a save;
// its completion reads those flags to choose between sharing, e-mail and the saved message. A
// non-empty pending path marks a save as running, so each way out of a save has to clear it.
constexpr float FLASH_STEP = 0.1f;
// Distance of the logo's position from the top and right edges, as a share of its size. With a
// centred anchor, a logo 200 wide in a window 1136 wide sits at x = 1006, which leaves 30 free at
// the right.
constexpr float LOGO_INSET = 0.65f;
constexpr int FRAME_Z = 2;

}  // namespace

PhotoForm::PhotoForm() : Form(WINDOW_ID_PHOTO) {
    VexoSDK::getInstance()->hideBannerAD();
}

void PhotoForm::show() {
    if (Scene* scene = GTools::getPopupScene()) {
        scene->addChild(this, POPUP_Z);
    } else {
        logWarning("game", "screenshot: no running scene to show it on");
    }
}

void PhotoForm::onEnter() {
    Form::onEnter();
    // Entering again (after the arcade, say) keeps the picture taken the first time.
    if (root_ == nullptr) {
        createUI();
    }
    VexoSDK::getInstance()->hideBannerAD();
}

void PhotoForm::closeForm(Ref* sender) {
    Form::closeForm(sender);
    closeFormAction(root_, true, "Panel_Game", "Img_Capture", {});
}

void PhotoForm::createUI() {
    root_ = ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        // An empty widget stands in for a layout that fails to load, so root_ is never null after
        // this and the lookups below simply find nothing.
        root_ = ui::Widget::create();
    }
    addChild(root_);
    const Size window = getWindowSize();
    if (ui::Widget* board = getChildWidgetByName(root_, "Img_Capture")) {
        board->setPosition(Vec2(window.width * 0.5f, window.height * 0.5f));
    }
    GTools::setWidgetZOrder(root_, "Img_Frame", FRAME_Z);

    using Phase = ui::Widget::TouchEventType;
    const struct {
        const char* name;
        std::function<void()> action;
    } buttons[] = {
        {"Btn_Close",
         [this] {
             SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
             closeFormAction(root_, true, "Panel_Game", "Img_Capture", {});
         }},
        {"Btn_Share", [this] { requestSave(true, false); }},
        {"Btn_Email", [this] { requestSave(false, true); }},
        {"Btn_Photos", [this] { requestSave(false, false); }},
    };
    for (const auto& button : buttons) {
        ui::Widget* widget = requireLayoutWidget(root_, button.name, "game", LAYOUT_FILE);
        if (widget == nullptr) {
            continue;
        }
        // The action is copied into the listener because the buttons array is gone once createUI
        // returns.
        widget->addTouchEventListener([action = button.action](Ref*, Phase phase) {
            if (phase == Phase::Ended) {
                action();
            }
        });
    }
    capture();
    showFormAction(root_, "Panel_Game", "Img_Capture", 1.0f);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_CAPTURE);

    LayerColor* flash = LayerColor::create(Color4B(255, 255, 255, 255));
    // The layer is created opaque, so it is made transparent first for the fade-in to have
    // something to do. The flash lasts 0.2 seconds in all.
    flash->setOpacity(0);
    addChild(flash, FLASH_Z);
    flash->runAction(Sequence::create(FadeIn::create(FLASH_STEP), FadeOut::create(FLASH_STEP)));
}

void PhotoForm::capture() {
    const Size window = getWindowSize();
    picture_ =
        RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (picture_ == nullptr) {
        // The popup still opens without a picture; saveCapturePicture then treats every request as
        // a failed save.
        return;
    }
    ui::Widget* panel = getChildWidgetByName(root_, "Panel_Capture");
    const Size panelSize = panel != nullptr ? panel->getContentSize() : window;
    picture_->setPosition(Vec2(panelSize.width * 0.5f, panelSize.height * 0.5f));

    Sprite* logo = Sprite::create(GTools::getLocalInfo(LOGO_KEY));
    if (logo != nullptr) {
        const Size logoSize = logo->getContentSize();
        logo->setPosition(Vec2(window.width - LOGO_INSET * logoSize.width,
                               window.height - LOGO_INSET * logoSize.height));
    }
    // Only the work screen and the logo: the menu, the hint overlay and popups stay out.
    if (Form* screen = UIManager::getInstance()->findForm(targetWindow_)) {
        picture_->begin();
        // Drawing order is stacking order: the screen goes first so that the logo lies on top of
        // it.
        picture_->visit(screen);
        if (logo != nullptr) {
            picture_->visit(logo);
        }
        picture_->end();
    }
    if (panel == nullptr) {
        return;
    }
    panel->addChild(picture_);
    const Size pictureSize = picture_->getSprite()->getContentSize();
    // A custom size counts only when its width is above 0; otherwise the content size is filled.
    const Size fill = panel->getCustomSize().width > 0 ? panel->getCustomSize() : panelSize;
    // Each axis is scaled on its own, so the picture fills the panel even if the proportions
    // differ: 1200 by 800 in a panel of 600 by 320 gives 0.5 and 0.4.
    picture_->setScaleX(fill.width / pictureSize.width);
    picture_->setScaleY(fill.height / pictureSize.height);
}

void PhotoForm::requestSave(bool share, bool email) {
    if (!VexoSDK::getInstance()->checkCanSaveImg()) {
        return;
    }
    // A press while a save runs changes nothing, its flags included.
    if (isSaving()) {
        return;
    }
    // Set before the save starts, since finishSave can run before saveCapturePicture returns. Both
    // false means the album alone.
    shareRequested_ = share;
    emailRequested_ = email;
    saveCapturePicture();
}

void PhotoForm::saveCapturePicture() {
    if (isSaving()) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    const std::string chosen = VexoSDK::getInstance()->getCaptureImgPath();
    if (chosen.empty()) {
        logWarning("game", "screenshot: the host gave no path to save the picture to");
        finishSave({}, false);
        return;
    }
    pendingPath_ = FileUtils::getInstance()->resolveWritablePath(chosen);
    if (pendingPath_.empty() || picture_ == nullptr) {
        finishSave({}, false);
        return;
    }
    // The write and its completion happen before saveToFile returns, within this frame.
    picture_->saveToFile(pendingPath_, ImageFormat::Jpeg, false,
                         [this](RenderTexture*, const std::string& fullPath, bool success) {
                             finishSave(fullPath, success);
                         });
}

void PhotoForm::finishSave(const std::string& fullPath, bool success) {
    const bool share = shareRequested_;
    const bool email = emailRequested_;
    shareRequested_ = false;
    emailRequested_ = false;
    // Cleared on failure too, or isSaving would stay true and block every later press.
    pendingPath_.clear();
    if (!success) {
        return;
    }
    VexoSDK* host = VexoSDK::getInstance();
    // The album gets the picture in all three cases, before any sharing.
    host->flushCapturePicture(fullPath);
    if (share) {
        host->share(fullPath);
    } else if (email) {
        host->shareToEmail(fullPath);
    } else {
        delayExecute(this, 0.0f, [this] { showSaveFinishDialog(); });
    }
}

void PhotoForm::showSaveFinishDialog() {
    if (AlertDialog* box = AlertDialog::createDialog(ALERT_MSG_PHOTO_SAVED, false, {})) {
        box->show();
    }
}
