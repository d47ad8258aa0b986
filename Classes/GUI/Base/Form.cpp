// The form's life cycle, the back key, the video listener and the widget look-ups.
#include "GUI/Base/Form.h"

#include "Common/NotificationNames.h"
#include "GUI/Base/UIManager.h"
#include "SDK/VexoSDK.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace {

void setShownWhenFound(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

// Looks only at direct children of root; a null root gives null, like a name that is not found.
engine::Node* findDirectChild(engine::Node* root, const std::string& name) {
    return root != nullptr ? root->getChildByName(name) : nullptr;
}

// Reads node without a check, so callers pass it through requireNode first. Only the direct
// children change, not the node's own visibility.
void setChildrenShown(engine::Node* node, bool shown) {
    for (engine::Node* child : node->getChildren()) {
        child->setVisible(shown);
    }
}

}  // namespace

// Registers the form with UIManager under its id, which the destructor undoes with the same id and
// pointer. Building any form hides the banner, so a form that wants one has to call showBanner
// after this constructor.
Form::Form(WINDOW_ID id) : windowId_(id) {
    UIManager::getInstance()->createForm(id, this);
    VexoSDK::getInstance()->hideBannerAD();
}

Form::~Form() {
    UIManager::getInstance()->releaseForm(windowId_, this);
}

bool Form::init() {
    if (!Layer::init()) {
        return false;
    }
    // coverWindow uses this size, so init has to run before it.
    windowSize_ = engine::Director::getInstance()->getWinSize();
    return true;
}

void Form::onEnter() {
    Layer::onEnter();
    // The flag is consulted only on entry; changing it while the form is on screen takes effect at
    // the next onEnter.
    if (!backKeyEnabled_) {
        return;
    }
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    // The dispatcher drops the listener with the form, so it never outlives `this`.
    listener->onKeyReleased = [this](engine::KeyCode key, engine::EventKeyboard* event) {
        onKeyReleased(key, event);
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    // Kept so that onExit can remove exactly this listener.
    keyboardListener_ = listener;
}

void Form::onExit() {
    Layer::onExit();
    // Empty when the back key was disabled on entry. Resetting it after removal keeps a later exit
    // from removing the same listener again, and the next onEnter creates a new one.
    if (keyboardListener_) {
        engine::EventDispatcher::getInstance()->removeEventListener(keyboardListener_.get());
        keyboardListener_ = nullptr;
    }
}

// Decides the reaction from the id alone, without looking at the form's state. A new window id
// gets None until it is added to one of the groups; for instance, WINDOW_ID_SKIN goes back to the
// menu while WINDOW_ID_PHOTO closes itself.
BackKeyReaction Form::backKeyReactionFor(WINDOW_ID id) {
    switch (id) {
        case WINDOW_ID_LOADING:
        case WINDOW_ID_HOME:
            return BackKeyReaction::ExitGame;
        case WINDOW_ID_HALL:
        case WINDOW_ID_MEASUREMENT:
        case WINDOW_ID_LINE:
        case WINDOW_ID_TAILOR:
        case WINDOW_ID_SEWING:
        case WINDOW_ID_BUTTON:
        case WINDOW_ID_IRONING:
        case WINDOW_ID_DECORATION:
        case WINDOW_ID_CHECK_OUT:
        case WINDOW_ID_ACTOR_AVATAR:
        case WINDOW_ID_SHOW_WINDOW:
        case WINDOW_ID_TIDY_ROOM:
        case WINDOW_ID_SHOWCASE:
        case WINDOW_ID_GIFT_BOX:
        case WINDOW_ID_SKIN:
        case WINDOW_ID_PHOTO_SHOP:
        case WINDOW_ID_FITTING_ROOM:
        case WINDOW_ID_MATCH_START:
            return BackKeyReaction::GoBackMenu;
        case WINDOW_ID_RESERVED_9:
        case WINDOW_ID_UNLOCK_ITEM:
        case WINDOW_ID_BUY_SUCCESS:
        case WINDOW_ID_REWARD:
        case WINDOW_ID_VIDEO_REWARD:
        case WINDOW_ID_VIDEO_GET_GIFT:
        case WINDOW_ID_PHOTO:
        case WINDOW_ID_RESERVED_35:
        case WINDOW_ID_RESERVED_41:
        case WINDOW_ID_PHOTO_CAMERA:
        case WINDOW_ID_PHOTO_CAMERA_FRAME:
        case WINDOW_ID_LOGIN_REWARD:
            return BackKeyReaction::CloseForm;
        case WINDOW_ID_MATCH_GAME:
        case WINDOW_ID_EXPRESS_GAME:
            return BackKeyReaction::PauseGame;
        default:
            return BackKeyReaction::None;
    }
}

void Form::onKeyReleased(engine::KeyCode key, engine::EventKeyboard* event) {
    engine::logDebug("form", "Form::onKeyReleased   _ID=%d", static_cast<int>(windowId_));
    if (key != engine::KeyCode::Back) {
        return;
    }
    // Stopped before the reaction is chosen, so even a form whose reaction is None consumes the
    // back key. Other keys returned above and travel on.
    event->stopPropagation();
    // Each reaction may switch the screen: nothing of this form is touched after it.
    switch (backKeyReactionFor(windowId_)) {
        case BackKeyReaction::ExitGame:
            VexoSDK::getInstance()->ExitGame();
            return;
        case BackKeyReaction::GoBackMenu:
            engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
            return;
        case BackKeyReaction::CloseForm:
            closeForm(nullptr);
            return;
        case BackKeyReaction::PauseGame:
            engine::NotificationCenter::getInstance()->post(NOTIFY_PAUSE_GAME);
            return;
        case BackKeyReaction::None:
            return;
    }
}

// ---- Rewarded video and ads -------------------------------------------------------------

void Form::addVideoListener() {
    // The centre watches the form through a weak handle and holds it while the handler runs.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* payload) { watchVideoSuccess(payload); },
        NOTIFY_FINISH_WATCH_VIDEO);
}

// Undoes addVideoListener; the observer is identified by this form and the notification name.
void Form::removeVideoListener() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NOTIFY_FINISH_WATCH_VIDEO);
}

void Form::showRewardVideo(const std::string& key) {
    // Stored before playback starts, so the key is already in place if the video finishes during
    // the call.
    videoKey_ = key;
    VexoSDK::getInstance()->playVideo(key);
}

// Runs when NOTIFY_FINISH_WATCH_VIDEO is posted. finishVideoWatch is called only if the payload is
// a String, but refresh follows in either case, so it must cope with no reward having been given.
void Form::watchVideoSuccess(engine::Ref* sender) {
    if (auto* text = engine::valueCast<engine::String>(sender)) {
        // A copy, so the handler does not depend on the payload keeping its text.
        const std::string key = text->getValue();
        finishVideoWatch(key);
    }
    refresh(nullptr);
}

void Form::showBanner() {
    VexoSDK::getInstance()->showBannerAD();
}

void Form::hideBanner() {
    VexoSDK::getInstance()->hideBannerAD();
}

void Form::showPopAD() {
    VexoSDK::getInstance()->showPopAD();
}

// Asserts on null and also returns false, so the caller can still back out if the assertion does
// not stop the program. The operation name goes into the message, as in "Form::coverWindow: the
// node is null".
bool Form::requireNode(const engine::Node* node, const char* operation) {
    if (node == nullptr) {
        engine::engineAssert(false, std::string("Form::") + operation + ": the node is null");
        return false;
    }
    return true;
}

void Form::coverWindow(engine::ui::Widget* widget) {
    if (!requireNode(widget, "coverWindow")) {
        return;
    }
    // Stretches the widget to the window and makes it take touches, so that they do not reach what
    // lies beneath it.
    widget->setContentSize(windowSize_);
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(true);
}

// ---- Widget look-up ---------------------------------------------------------------------

engine::ui::Widget* Form::getChildWidgetByName(engine::Node* root, const std::string& name) {
    return engine::ui::findWidgetByName(root, name);
}

// A missing widget is only logged, despite the name: the result can be null and the caller has to
// check it. A null root takes the same path and gives the same warning.
engine::ui::Widget* Form::requireLayoutWidget(engine::Node* root, const std::string& name,
                                              const char* logTag, const char* layoutFile) {
    engine::ui::Widget* widget =
        root != nullptr ? engine::ui::findWidgetByName(root, name) : nullptr;
    if (widget == nullptr) {
        engine::logWarning(logTag, "%s: no widget \"%s\"", layoutFile, name.c_str());
    }
    return widget;
}

// Goes through the widget search, so a plain node that is not a widget is not found;
// showSubNodeByName serves those, among direct children only. A name without a match is ignored
// silently.
void Form::showSubWidgetByName(engine::Node* root, const std::string& name) {
    setShownWhenFound(getChildWidgetByName(root, name), true);
}

void Form::hideSubWidgetByName(engine::Node* root, const std::string& name) {
    setShownWhenFound(getChildWidgetByName(root, name), false);
}

void Form::showSubNodeByName(engine::Node* root, const std::string& name) {
    setShownWhenFound(findDirectChild(root, name), true);
}

void Form::hideSubNodeByName(engine::Node* root, const std::string& name) {
    setShownWhenFound(findDirectChild(root, name), false);
}

// Shows the children and leaves the node itself as it was, so they stay unseen while the node is
// hidden. Unlike the look-ups by name, a null node here triggers the assertion.
void Form::showWidgetItem(engine::Node* node) {
    if (requireNode(node, "showWidgetItem")) {
        setChildrenShown(node, true);
    }
}

// Hides every direct child, including those that were already hidden. No earlier state is
// remembered, so showWidgetItem afterwards shows them all.
void Form::hideWidgetItem(engine::Node* node) {
    if (requireNode(node, "hideWidgetItem")) {
        setChildrenShown(node, false);
    }
}
