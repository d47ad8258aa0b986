// The base class of every screen, dialog and popup: registration by window id, the back key,
// the banner hidden on construction, the video listener, and the small utilities screens share.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "GUI/Base/WindowID.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventKeyboard;
class EventListenerKeyboard;
class RenderTexture;
}  // namespace engine

// The pop-in step of delayShowNode: 0.05 s, 0.1 s, 0.15 s; any other value steps 0.1 s.
enum FORM_SHOW_SPEED : int {
    FORM_SHOW_SPEED_FAST = 0,
    FORM_SHOW_SPEED_NORMAL = 1,
    FORM_SHOW_SPEED_SLOW = 2,
};

// What the back key does on a form, by its window id.
enum class BackKeyReaction {
    None,        // the message box, the praise popup, the statistics, unlisted ids
    ExitGame,    // the loading and home screens ask the host to quit
    GoBackMenu,  // work screens post "ENotify_GoBackMenu"
    CloseForm,   // popups call their closeForm
    PauseGame,   // the match and delivery games post "ENotify_PauseGame"
};

// A form is an engine node owned by the tree it is added to. Creating one: construct it, run
// init (false: release it and show nothing), then hand it to the release pool. While it lives
// it is registered under its window id in UIManager. Forms hold no other form: the owner form
// the opener sets is watched through a weak handle.
//
// Timers and animations below run as actions of the node they are given, so removing that node
// cancels them. Callbacks they run may remove the node or switch the screen (destroying this
// form): nothing of the node or the form is touched after a callback that could do so unless
// it is still alive.
class Form : public engine::Layer {
  public:
    // A member of the form (or of a derived form) without arguments, for ButtonAction.
    template <class T>
    using Selector = void (T::*)();

    explicit Form(WINDOW_ID id);

    // The layer's set-up, then the window size. False when the layer's set-up fails.
    bool init() override;
    // Listens to the back key while in the running scene, when the back-key flag is set; the
    // listener has the form's scene-graph priority, so the front-most form hears it first.
    void onEnter() override;
    void onExit() override;
    // Logs every released key; the back key is consumed by this form (nobody behind hears it)
    // and answered by backKeyReactionFor(getWindowID()).
    virtual void onKeyReleased(engine::KeyCode key, engine::EventKeyboard* event);

    WINDOW_ID getWindowID() const { return windowId_; }
    const engine::Size& getWindowSize() const { return windowSize_; }
    static BackKeyReaction backKeyReactionFor(WINDOW_ID id);

    // ---- Hooks ----------------------------------------------------------------------------
    // The form that opened this one as a popup; null once that form is gone (a popup may
    // outlive the work screen that opened it).
    virtual Form* getOwnerForm() { return ownerForm_.get(); }
    virtual void setOwnerForm(Form* form) { ownerForm_ = form; }
    virtual bool getIsFinishOperation() { return isFinishOperation_; }
    virtual void setIsFinishOperation(bool finished) { isFinishOperation_ = finished; }
    // The finished work rendered off screen; null unless the screen can render one.
    virtual engine::RenderTexture* getPictureRender() { return nullptr; }
    // The handler of "ENotify_Finish_WatchVideo": finishVideoWatch with the video key when the
    // sender is an engine text, then refresh(null) in every case.
    virtual void watchVideoSuccess(engine::Ref* sender);
    // Every listening form gets every finished video: overriders compare key with their own.
    virtual void finishVideoWatch(const std::string& key) { (void)key; }
    // Redraws coins, lock badges and unlock states in screens that show them.
    virtual void refresh(engine::Ref* sender) { (void)sender; }
    // Popups override it, call the base first and then close themselves.
    virtual void closeForm(engine::Ref* sender) { (void)sender; }

    // A form run as a sub-window of another calls it when it finishes; the bool is its own.
    void setSubWindowCallback(std::function<void(bool)> callback) {
        subWindowCallback_ = std::move(callback);
    }
    const std::function<void(bool)>& getSubWindowCallback() const { return subWindowCallback_; }

    // ---- Rewarded video and ads -----------------------------------------------------------
    void addVideoListener();
    void removeVideoListener();
    // Remembers key as this form's video key and asks the host to play a video under it.
    void showRewardVideo(const std::string& key);
    const std::string& getVideoKey() const { return videoKey_; }
    void showBanner();
    void hideBanner();
    void showPopAD();
    // Remembers key and offers the video in the message box; its answer plays the video when
    // one is ready, else shows that there is none. button is the pressed widget (unused).
    void playVideo(const std::string& key, engine::Ref* button);
    // "ENotify_OfferWall_Reward" (nothing posts it yet): offerWallReward pays the coins.
    void addOfferWallListener();
    void removeOfferWallListener();
    // Adds an engine integer above 0 to the coins and shows the reward 0.5 s later; any other
    // payload is ignored with one line.
    virtual void offerWallReward(engine::Ref* sender);

    // ---- Arcade ---------------------------------------------------------------------------
    // Installs the shop's hooks into the arcade, stops music and effects and pushes the
    // arcade's scene. When it ends: a win pays 50 coins and shows the reward 1.0 s after the
    // shop runs again; done runs 0.1 s after it, whatever the result. This form stays alive
    // underneath (the delays run on it).
    void playMiniGame(bool showAdLeaveGame, std::function<void()> done);
    static constexpr int ARCADE_WIN_COINS = 50;
    static constexpr float ARCADE_REWARD_DELAY = 1.0f;
    static constexpr float ARCADE_DONE_DELAY = 0.1f;
    static constexpr int REWARD_POPUP_Z = 10;

    // ---- Widget look-up -------------------------------------------------------------------
    // Depth-first under root (root included); null when absent.
    engine::ui::Widget* getChildWidgetByName(engine::Node* root, const std::string& name);
    // The same look-up for a widget a screen's layout must hold: when root or the widget is
    // missing, one warning under logTag names layoutFile and the widget, and the screen leaves
    // that part out.
    static engine::ui::Widget* requireLayoutWidget(engine::Node* root, const std::string& name,
                                                   const char* logTag, const char* layoutFile);
    void showSubWidgetByName(engine::Node* root, const std::string& name);
    void hideSubWidgetByName(engine::Node* root, const std::string& name);
    // Direct children of root only.
    void showSubNodeByName(engine::Node* root, const std::string& name);
    void hideSubNodeByName(engine::Node* root, const std::string& name);
    // Every direct child of node.
    void showWidgetItem(engine::Node* node);
    void hideWidgetItem(engine::Node* node);

    // ---- Delayed calls --------------------------------------------------------------------
    // node waits delay seconds and then calls callback. A widget is untouchable meanwhile and
    // touchable again in the step that calls callback, so a button cannot be pressed twice
    // while its action is pending. Pass the form itself for a plain timer tied to the form.
    void delayExecute(engine::Node* node, float delay, std::function<void()> callback);
    void delayExecuteWithNode(engine::Node* node, float delay,
                              std::function<void(engine::Node*)> callback);
    void delayEnableWidget(engine::ui::Widget* widget, float delay);

    // ---- Animations -----------------------------------------------------------------------
    // The squash of a pressed button: (1.3, 0.7), (0.7, 1.3), (1, 1), 0.1 s each, then the
    // selector on this form when given and the form still lives. Null node: nothing.
    template <class T = Form>
    void ButtonAction(engine::Node* node, Selector<T> selector = nullptr) {
        squash(node, 1.3f, 0.7f, 0.7f, 1.3f, bindSelector(selector));
    }
    // Uniform 1.2, 0.8, 1.0 in 0.1 s each; otherwise as ButtonAction.
    template <class T = Form>
    void ButtonAction2(engine::Node* node, Selector<T> selector = nullptr) {
        squash(node, 1.2f, 1.2f, 0.8f, 0.8f, bindSelector(selector));
    }
    // The shop's buttons: touch began squashes the widget and plays the button sound; the
    // widget is answered on touch ended, the phase that acts, and null on every other phase.
    engine::ui::Widget* pressedButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Forever: the squash, then 1 s of rest.
    void RepeatButtonAction(engine::Node* node);
    // Forever: to 1.1 in 1 s and back to 1.0 in 1 s.
    void ButtonBreathAction(engine::Node* node);
    // To scaleA (exponential ease-in), then to scaleB (exponential ease-out), duration each.
    void PulseNode(engine::Node* node, float scaleA, float scaleB, float duration, bool forever,
                   bool stopFirst);
    // From scale 0 after delay: 1.3, 0.9, 1.0 with the step time of speed, then the breathing
    // when breathe.
    void delayShowNode(engine::Node* node, float delay, FORM_SHOW_SPEED speed, bool breathe);
    static float showSpeedStep(FORM_SHOW_SPEED speed);
    // A panel that opens sideways: x scale from 0 through 1.1 and 0.9 to 1, then done.
    void elasticPanelAction(engine::Node* node, std::function<void()> done);
    void NodeElasticAppear(engine::Node* node, std::function<void()> done, float delay);
    void NodeElasticDisAppear(engine::Node* node, std::function<void()> done, float delay);
    // Hides the descendant "Img_RedDot" and shows it again 5 s later; a new call restarts the wait.
    void delayShowReddot(engine::ui::Widget* widget);

    // ---- Popups ---------------------------------------------------------------------------
    // The widget dialogName under root pops in: scale 0 to 1.05 in 0.1 s, then to finalScale in
    // 0.1 s. The popup sound plays in any case. panelName has no effect.
    void showFormAction(engine::Node* root, const std::string& panelName,
                        const std::string& dialogName, float finalScale);
    // The popup sound at once; when dialogName is found: 0.8 to 1.05 in 0.1 s, to 0 in 0.2 s,
    // callback(dialog), then this form (removeForm) or else the dialog's parent leaves its
    // parent. A layout without the dialog only hears the sound and stays open.
    void closeFormAction(engine::Node* root, bool removeForm, const std::string& panelName,
                         const std::string& dialogName,
                         std::function<void(engine::Node*)> callback);

    // ---- Home positions (NodeHomeData) ----------------------------------------------------
    // Moves node to its home position in duration seconds (placed there in the next step when
    // duration is 0 or less), then sets its local z-order when zOrder is 0 or more.
    void restoreWidgetPosition(engine::Node* node, float duration, int zOrder);
    // The same move on an untouchable widget, which then becomes touchable, visible and opaque,
    // loses its child tagged 1000 and takes zOrder when it is 0 or more. secondDuration has no
    // effect.
    void restoreAndDisableWidget(engine::ui::Widget* widget, float duration, float secondDuration,
                                 int zOrder);
    // Stops a home move still running on node. A drag that takes a widget back calls it: moves
    // add up, so the home move would otherwise pull the widget away from the finger.
    static void stopHomeMove(engine::Node* node);
    // node waits 0.5 s, moves in 0.5 s to where target is now, takes that as its home, then
    // done. item has no effect.
    void playItemEnterAnimation(engine::ui::Widget* item, engine::ui::Widget* target,
                                engine::Node* node, std::function<void()> done);

    // ---- Particles ------------------------------------------------------------------------
    // A particle system from plist at position in node's space and zOrder; it removes itself
    // when it has finished. A missing file adds nothing (the engine logs it).
    void addParticleOnNode(const std::string& plist, engine::Node* node,
                           const engine::Vec2& position, int zOrder);
    // The same at z-order 10, in the middle of the widget's scaled content size.
    void addParticleOnWidget(const std::string& plist, engine::ui::Widget* widget);

    // Tags and timing of the utilities above.
    static constexpr int ACTION_TAG_REDDOT = 1000;
    static constexpr int ACTION_TAG_HOME_MOVE = 1001;
    static constexpr int CHILD_TAG_RESTORE_MARK = 1000;
    static constexpr int PARTICLE_Z_ON_WIDGET = 10;

  protected:
    ~Form() override;

    // NavMenuForm, CoverLayerForm and UIGuideForm clear it in their constructors.
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Sizes widget to the window and lets it take every touch that reaches it: the full-screen
    // cover of a popup, so that nothing behind can be pressed (or paid for twice) while it is
    // open.
    void coverWindow(engine::ui::Widget* widget);

  private:
    // A null node where one is required: an assert, and false so the caller does nothing.
    static bool requireNode(const engine::Node* node, const char* operation);

    template <class T>
    std::function<void()> bindSelector(Selector<T> selector) {
        static_assert(std::is_base_of_v<Form, T>, "a selector is a member of a form");
        if (selector == nullptr) {
            return {};
        }
        engine::WeakRef<Form> self(this);
        return [self, selector] {
            if (Form* form = self.get()) {
                (static_cast<T*>(form)->*selector)();
            }
        };
    }
    void squash(engine::Node* node, float firstX, float firstY, float secondX, float secondY,
                std::function<void()> then);
    void runHomeMove(engine::Node* node, float duration, std::function<void(engine::Node*)> then);

    engine::WeakRef<Form> ownerForm_;
    bool isFinishOperation_ = false;
    WINDOW_ID windowId_;
    engine::Size windowSize_;
    std::string videoKey_;
    bool backKeyEnabled_ = true;
    std::function<void(bool)> subWindowCallback_;
    // Held while the form is in the running scene; the dispatcher owns it as well.
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener_;
};
