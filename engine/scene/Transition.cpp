// Transition scenes: timing, the hand-over to the director, and the fade's drawing.
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

// Runs the change from one scene to another: it enters the incoming scene, times the change, and
// hands that scene over when the time is up. onEnter starts the clock, update asks the director
// once to end the transition, and finish gives up the incoming scene. The finished_ flag settles
// who looks after the two scenes: until finish is called, onExit and cleanup here pass the calls
// on to them.
bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    engineAssert(inScene != nullptr, "transition: the incoming scene is null");
    if (!inScene || !Scene::init()) {
        return false;
    }
    duration_ = std::max(duration, 0.0f);
    inScene_ = inScene;
    return true;
}

float TransitionScene::getProgress() const {
    // Also catches a duration of 0, so the division below never has a zero divisor.
    if (elapsed_ + TIME_EPSILON >= duration_) {
        return 1.0f;
    }
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_ && outScene_->isRunning()) {
        // The outgoing scene exits before the incoming one enters. The isRunning checks keep
        // either call from being made twice.
        outScene_->onExit();
    }
    if (!inScene_->isRunning()) {
        inScene_->onEnter();
    }
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    if (!finishAsked_ && elapsed_ + TIME_EPSILON >= duration_) {
        finishAsked_ = true;
        Director::getInstance()->finishTransition(this);
    }
}

RefPtr<Scene> TransitionScene::finish() {
    // Set so that a later onExit or cleanup of the transition leaves the handed-over scene alone.
    finished_ = true;
    if (outScene_) {
        outScene_->cleanup();
        outScene_.reset();  // the outgoing scene is released when the transition ends
    }
    return std::move(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Replaced before its end: the incoming scene leaves with it.
    if (!finished_ && inScene_ && inScene_->isRunning()) {
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        if (inScene_) {
            inScene_->cleanup();
        }
        if (outScene_) {
            outScene_->cleanup();
        }
    }
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    transition->color_ = color;
    return initAndAutorelease(transition, [&](TransitionFade& created) {
        return created.initWithDuration(duration, scene);
    });
}

uint8_t TransitionFade::getOverlayOpacity() const {
    const float progress = getProgress();
    // Rises to 1 at the midpoint and falls back: progress 0.25 and 0.75 both give 0.5, which
    // rounds to 128 of 255.
    const float coverage = progress < 0.5f ? progress * 2.0f : (1.0f - progress) * 2.0f;
    return static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The scenes swap at the midpoint, when the overlay is opaque and hides the cut. Without an
    // outgoing scene the first half draws only the overlay.
    Scene* shown = getProgress() < 0.5f ? getOutScene() : getInScene();
    if (shown) {
        const RefPtr<Scene> held(shown);
        shown->visit(renderer, parentToWorld);
    }
    if (const ColorRectPainter& painter = getColorRectPainter()) {
        painter(renderer, parentToWorld, Director::getInstance()->getWinSize(),
                Color4B(color_, getOverlayOpacity()));
    }
}

}  // namespace engine
