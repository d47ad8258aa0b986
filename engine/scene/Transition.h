// Scene transitions: a scene that shows the outgoing scene, then the incoming one, and hands the
// incoming scene to the director when its time is up. Input is not dispatched meanwhile.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

// Run it with Director::replaceScene. When it starts, the outgoing scene exits (it is drawn
// frozen) and the incoming one enters; when it ends, the outgoing scene is cleaned up and
// released and the incoming one becomes the running scene.
class TransitionScene : public Scene {
  public:
    Scene* getInScene() const { return inScene_.get(); }
    // Null when the transition was pushed rather than replacing a scene.
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    // 0 to 1 over the duration.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

  protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* inScene);

  private:
    friend class Director;
    // Director: the scene being replaced, before onEnter.
    void setOutScene(Scene* outScene) { outScene_ = outScene; }
    // Director: the change is applied; hands over the incoming scene.
    RefPtr<Scene> finish();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool finishAsked_ = false;
    bool finished_ = false;
};

// The outgoing scene fades to a colour over the first half, the incoming one fades in from it
// over the second half.
class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const Color3B& getFadeColor() const { return color_; }
    // The overlay's opacity at the current progress (0 to 255).
    uint8_t getOverlayOpacity() const;

  protected:
    TransitionFade() = default;

  private:
    Color3B color_ = Color3B::BLACK;
};

}  // namespace engine
