// Interval actions on one node's properties: moves, jumps, scales, rotations, fades, tints,
// blinking and waiting. Moves and jumps add their step's change to the current position.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

// Adds `delta` over the duration. Each step moves the node by that step's share, so other code
// may move the node at the same time and both changes add up.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    MoveBy(float duration, const Vec2& delta);
    // Where the path is at `progress`, from its start; a jump adds its hops.
    virtual Vec2 offsetAt(float progress) const { return delta_ * progress; }

    Vec2 delta_;

  private:
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

// A MoveBy whose delta is fixed when it starts: from the node's position then to `position`.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    MoveTo(float duration, const Vec2& position);

  private:
    Vec2 endPosition_;
};

// `jumps` parabolic hops of `height` while travelling `delta`; additive like MoveBy.
class JumpBy : public MoveBy {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;

  protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);
    Vec2 offsetAt(float progress) const override;

    float height_;
    int jumps_;
};

// A JumpBy whose delta is fixed when it starts.
class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    JumpTo(float duration, const Vec2& position, float height, int jumps);

  private:
    Vec2 endPosition_;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    ScaleTo(float duration, float scaleX, float scaleY);

    float endScaleX_;
    float endScaleY_;
    float startScaleX_ = 1.0f;
    float startScaleY_ = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    ScaleBy(float duration, float scaleX, float scaleY);

  private:
    float factorX_;
    float factorY_;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    RotateBy(float duration, float deltaDegrees);

    float delta_;
    float startAngle_ = 0.0f;
};

// Turns the shorter way round to `degrees` (clockwise positive): 90 to 135 turns +45, 135 to 45
// turns -90. A RotateBy whose turn is fixed when it starts; the node ends at its starting angle
// plus that turn.
class RotateTo : public RotateBy {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    RotateTo(float duration, float degrees);

  private:
    float endAngle_;
};

// From the node's opacity at the start to `opacity`.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    FadeTo(float duration, uint8_t opacity);

  private:
    uint8_t endOpacity_;
    uint8_t startOpacity_ = 255;
};

// FadeTo 255 and FadeTo 0.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

  protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

  protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    TintTo(float duration, const Color3B& color);

  private:
    Color3B endColor_;
    Color3B startColor_;
};

// Toggles visibility `blinks` times over the duration; whenever it stops (at its end or early)
// the node gets back the visibility it had when the action started.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, int blinks);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

  protected:
    Blink(float duration, int blinks);

  private:
    int blinks_;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;

  protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
