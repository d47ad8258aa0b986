// Turns one finger's touches into a tap, a double tap or a recognised stroke for a target, with a
// small particle effect that follows the finger.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "Touch/GeometricRecognizer.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class EventTouch;
class Touch;
}  // namespace engine

// A touch shorter than 200 ms inside the target's world box is a tap; a second one within 0.2 s
// makes it a double tap, otherwise the tap is reported 0.2 s later. A longer touch is a stroke
// (or a tap when the finger never moved). Taps go to the click callback with the view position
// (y downwards) where the touch ended; strokes go to the gesture callback with the template's
// kind, or INPUT_KIND_NONE when no template scores above 0.5. A short touch outside the target
// reports nothing. The press time comes from the engine's wall clock; the 0.2 s wait is game
// time.
//
// The owner adds the manager to the scene and installs or removes its listener. The target is
// watched, not held: once it is gone nothing is reported.
class CTouchManager : public engine::Layer {
  public:
    using ClickCallback = std::function<void(int kind, const engine::Vec2& position)>;
    using GestureCallback = std::function<void(int kind)>;

    static constexpr const char* TOUCH_EFFECT_FILE = "animation/TouchEffect.plist";
    static constexpr int EFFECT_Z_ORDER = 10;
    // A touch held longer than this is judged as a stroke.
    static constexpr int64_t SHORT_TOUCH_MS = 199;
    static constexpr float DOUBLE_TAP_WINDOW = 0.2f;
    static constexpr double MIN_GESTURE_SCORE = 0.5;

    // The callbacks are members of target, called through a weak handle.
    template <class T>
    static CTouchManager* create(T* target, void (T::*clickCallback)(int, const engine::Vec2&),
                                 void (T::*gestureCallback)(int)) {
        static_assert(std::is_base_of_v<engine::Node, T>, "the target is a node");
        engine::WeakRef<T> weak(target);
        return create(
            target,
            [weak, clickCallback](int kind, const engine::Vec2& position) {
                if (T* object = weak.get()) {
                    (object->*clickCallback)(kind, position);
                }
            },
            [weak, gestureCallback](int kind) {
                if (T* object = weak.get()) {
                    (object->*gestureCallback)(kind);
                }
            });
    }
    static CTouchManager* create(engine::Node* target, ClickCallback clickCallback,
                                 GestureCallback gestureCallback);

    // Installs a one-by-one listener that claims every touch and swallows none, at the
    // manager's scene-graph priority; nothing when one is installed.
    void addTouchCallback();
    void removeTouchCallback();
    bool hasTouchCallback() const { return touchListener_ != nullptr; }

    int getInputKind() const { return kind_; }
    const engine::Vec2& getEndPosition() const { return endPosition_; }
    bool isWaitingForSecondTap() const { return waitingForSecondTap_; }
    const FingerRecognizer::Path2D& getStroke() const { return stroke_; }
    engine::Node* getEffectNode() const { return effectNode_; }
    const FingerRecognizer::GeometricRecognizer& getRecognizer() const { return recognizer_; }

  protected:
    CTouchManager() = default;
    ~CTouchManager() override;

  private:
    bool init(engine::Node* target, ClickCallback clickCallback, GestureCallback gestureCallback);

    bool onTouchBegan(engine::Touch* touch, engine::EventTouch* event);
    void onTouchMoved(engine::Touch* touch, engine::EventTouch* event);
    void onTouchEnded(engine::Touch* touch, engine::EventTouch* event);
    void onTouchCancelled(engine::Touch* touch, engine::EventTouch* event);

    void hideEffect();
    void checkSingleTap();
    void judgeStroke();
    void dispatch();

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::Vec2 endPosition_;
    int kind_ = FingerRecognizer::INPUT_KIND_CLICK;
    int64_t pressTime_ = 0;
    bool waitingForSecondTap_ = false;
    FingerRecognizer::GeometricRecognizer recognizer_;
    engine::Node* effectNode_ = nullptr;  // a child of the manager
    FingerRecognizer::Path2D stroke_;
    engine::WeakRef<engine::Node> target_;
    ClickCallback clickCallback_;
    GestureCallback gestureCallback_;
};
