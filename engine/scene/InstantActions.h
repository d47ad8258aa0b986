// Instant actions: they do their work in one update, the first one after they are run (or when a
// sequence reaches them), never inside runAction.
#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float progress) override;

  protected:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

  private:
    std::function<void()> function_;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float progress) override;

  protected:
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

  private:
    std::function<void(Node*)> function_;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override;
    void update(float progress) override;

  protected:
    Show() = default;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override;
    void update(float progress) override;

  protected:
    Hide() = default;
};

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void update(float progress) override;

  protected:
    explicit Place(const Vec2& position) : position_(position) {}

  private:
    Vec2 position_;
};

// Removes the node from its parent (with clean-up by default, which stops this action too). The
// node lives until the frame's release pool drains.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    void update(float progress) override;

  protected:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

  private:
    bool cleanup_;
};

}  // namespace engine
