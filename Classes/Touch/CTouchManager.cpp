// The touch manager: the finger's effect, the tap timing and the judging of strokes.
#include "Touch/CTouchManager.h"

#include "Common/GTools.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Sorts one finger's touches by how long they last and where they end, then reports them through
// two callbacks. A press records its time, moves collect points in stroke_, and the release picks
// a path: long touches go through judgeStroke and dispatch, short ones through the double-tap
// wait. kind_ carries the verdict from the judging step to dispatch, and stroke_ has to be empty
// again before the next touch starts collecting. The target is checked anew before each report,
// since it may vanish during the wait.
constexpr const char* SINGLE_TAP_KEY = "single_tap_check";

}  // namespace

CTouchManager* CTouchManager::create(engine::Node* target, ClickCallback clickCallback,
                                     GestureCallback gestureCallback) {
    return engine::initAndAutorelease(new CTouchManager(), [&](CTouchManager& manager) {
        return manager.init(target, std::move(clickCallback), std::move(gestureCallback));
    });
}

bool CTouchManager::init(engine::Node* target, ClickCallback clickCallback,
                         GestureCallback gestureCallback) {
    if (!Layer::init()) {
        return false;
    }
    target_ = target;
    clickCallback_ = std::move(clickCallback);
    gestureCallback_ = std::move(gestureCallback);
    // Each manager owns its recogniser, so the templates are normalised once here and not on every
    // stroke.
    recognizer_.loadTemplates();
    waitingForSecondTap_ = false;
    effectNode_ = engine::Node::create();
    effectNode_->setVisible(false);
    addChild(effectNode_, EFFECT_Z_ORDER);
    return true;
}

CTouchManager::~CTouchManager() {
    removeTouchCallback();
}

// The listener is kept in touchListener_ both as the mark that one is installed and as the handle
// removeTouchCallback needs to take it out again.
void CTouchManager::addTouchCallback() {
    if (touchListener_) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowing lets other listeners receive the same touch, so the manager can watch the
    // finger without blocking buttons.
    listener->setSwallowTouches(false);
    // The dispatcher drops the listener when this node goes, so plain pointers are safe here.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::EventTouch* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::EventTouch* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::EventTouch* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::EventTouch* event) {
        onTouchCancelled(touch, event);
    };
    touchListener_ = listener;
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CTouchManager::removeTouchCallback() {
    if (!touchListener_) {
        return;
    }
    engine::EventDispatcher::getInstance()->removeEventListener(touchListener_.get());
    touchListener_.reset();
}

bool CTouchManager::onTouchBegan(engine::Touch* touch, engine::EventTouch* /*event*/) {
    if (engine::ParticleSystem* effect = engine::ParticleSystem::create(TOUCH_EFFECT_FILE)) {
        effect->setPosition(engine::Vec2::ZERO);
        effectNode_->addChild(effect);
    }
    // The finger moves the parent node, while the particle system stays at that node's origin.
    effectNode_->setPosition(convertToNodeSpace(touch->getLocation()));
    effectNode_->setVisible(true);
    pressTime_ = engine::clock().nowMilliseconds();
    return true;
}

// Two coordinate systems are in use: the effect follows in this node's space, while the stroke is
// stored in view coordinates with y downwards, as the templates are. The press point itself is not
// stored, so stroke_ stays empty until the finger moves, which judgeStroke relies on.
void CTouchManager::onTouchMoved(engine::Touch* touch, engine::EventTouch* /*event*/) {
    effectNode_->setPosition(convertToNodeSpace(touch->getLocation()));
    const engine::Vec2& view = touch->getLocationInView();
    stroke_.push_back({view.x, view.y});
}

void CTouchManager::onTouchEnded(engine::Touch* touch, engine::EventTouch* /*event*/) {
    hideEffect();
    endPosition_ = touch->getLocationInView();
    // With whole milliseconds, 199 still counts as a short touch and 200 is judged as a stroke.
    // Long touches are not tested against the target's box, so a stroke may end anywhere.
    if (engine::clock().nowMilliseconds() - pressTime_ > SHORT_TOUCH_MS) {
        judgeStroke();
        dispatch();
        return;
    }
    engine::Node* target = target_.get();
    if (target == nullptr || !GTools::toWorldRect(target).containsPoint(touch->getLocation())) {
        // A short touch that missed the target is neither a tap nor a stroke.
        stroke_.clear();
        return;
    }
    // The first short touch only starts the wait. If a second one ends before checkSingleTap runs,
    // the cleared flag turns that check into a no-op and one double tap is reported instead of two
    // taps.
    if (!waitingForSecondTap_) {
        waitingForSecondTap_ = true;
        scheduleOnce([this](float) { checkSingleTap(); }, DOUBLE_TAP_WINDOW, SINGLE_TAP_KEY);
        return;
    }
    waitingForSecondTap_ = false;
    kind_ = FingerRecognizer::INPUT_KIND_DOUBLE_CLICK;
    dispatch();
}

// A cancel also drops a first tap that was still waiting, so that tap is not reported.
void CTouchManager::onTouchCancelled(engine::Touch* /*touch*/, engine::EventTouch* /*event*/) {
    hideEffect();
    waitingForSecondTap_ = false;
    stroke_.clear();
}

void CTouchManager::hideEffect() {
    effectNode_->removeAllChildren();
    effectNode_->setVisible(false);
}

void CTouchManager::checkSingleTap() {
    if (!waitingForSecondTap_) {
        return;  // a double tap or a cancel came first
    }
    waitingForSecondTap_ = false;
    kind_ = FingerRecognizer::INPUT_KIND_CLICK;
    // A short tap may have moved a little; its points must not become the beginning of the next
    // stroke.
    stroke_.clear();
    // The callback may remove this manager.
    const engine::RefPtr<CTouchManager> hold(this);
    if (clickCallback_ && target_) {
        clickCallback_(FingerRecognizer::INPUT_KIND_CLICK, endPosition_);
    }
}

// Only sets kind_; the reporting is left to dispatch.
void CTouchManager::judgeStroke() {
    if (stroke_.empty()) {
        // A long press without movement.
        kind_ = FingerRecognizer::INPUT_KIND_CLICK;
        return;
    }
    kind_ = FingerRecognizer::INPUT_KIND_NONE;
    const auto [kind, score] = recognizer_.recognize(FingerRecognizer::Path2D(stroke_));
    engine::logDebug("touch", "gesture score = %f", score);
    // The score is 1 minus the mean point distance over about 176.8, half the diagonal of the 250
    // square. Passing 0.5 therefore means the points lie less than about 88.4 apart on average.
    // Anything else stays INPUT_KIND_NONE, which is still reported as a gesture.
    if (score > MIN_GESTURE_SCORE) {
        kind_ = kind;
    }
}

void CTouchManager::dispatch() {
    // The stroke is done with before the callbacks, which may start another touch's work or
    // remove this manager.
    stroke_.clear();
    const engine::RefPtr<CTouchManager> hold(this);
    // Copied first, so the choice below does not depend on what a callback does to kind_.
    const int kind = kind_;
    if (!target_) {
        return;
    }
    // Kinds 0 and 1 are taps and go to the click callback. All higher values, from the lines at 2
    // to INPUT_KIND_NONE at 34, go to the gesture callback.
    if (kind > FingerRecognizer::INPUT_KIND_DOUBLE_CLICK) {
        if (gestureCallback_) {
            gestureCallback_(kind);
        }
    } else if (clickCallback_) {
        clickCallback_(kind, endPosition_);
    }
}
