// The director: the scene stack, the frame (`step`), the view and the engine's scheduler and
// action manager. One per process; `reset` gives tests a clean engine.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class ActionManager;
class GLView;
class Renderer;
class Scene;

class Director {
  public:
    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- Scenes --------------------------------------------------------------------------
    // The first scene; it enters at once. A director that already runs a scene refuses it.
    void runWithScene(Scene* scene);
    // Changes are queued and applied in order at the next change point: at the start of the
    // next frame, or right after this frame's scheduler when asked during it. A replace makes
    // the old scene exit, clean up and be released before the new one enters. A transition
    // scene (TransitionFade) keeps the old scene until its end instead. A second replace
    // before the change point takes the first one's place. Replacing (or fading) the running
    // scene with itself is refused with a log line.
    void replaceScene(Scene* scene);
    // The covered scene exits (its schedules and actions pause) and stays alive.
    void pushScene(Scene* scene);
    // The top scene exits, cleans up and is released; the one below enters again. Popping
    // the last scene is refused with a log line.
    void popScene();
    Scene* getRunningScene() const;
    // How many times a push covered the running scene; input cancels the touch of a covered
    // screen by it.
    uint64_t getScenesCoveredCount() const { return scenesCovered_; }
    size_t getSceneCount() const { return scenes_.size(); }
    // True while a transition scene runs; touches and keys are not dispatched meanwhile.
    bool isInTransition() const;

    // ---- The frame -----------------------------------------------------------------------
    // One frame of `dt` seconds: the engine-thread queue, pending scene changes, the scheduler
    // (timers, actions, animation), scene changes asked meanwhile, the release pool, and the
    // validation pass when it is on. Does nothing while the animation is stopped.
    void step(float dt);
    void stopAnimation();
    // The first step after a restart has dt 0.
    void startAnimation();
    bool isAnimating() const { return animating_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }
    // Visits the running scene into the renderer (design points).
    void drawScene(Renderer& renderer);

    // The only thread-safe entry: `function` runs on the engine thread at the start of the
    // next frame, in the order queued.
    void runInEngineThread(std::function<void()> function);

    // Checks tree, scheduler and action invariants after every frame (through engineAssert).
    // On by default in builds without NDEBUG; tests turn it on.
    void setValidationEnabled(bool enabled) { validation_ = enabled; }
    bool isValidationEnabled() const { return validation_; }
    void validate() const;

    // ---- View and settings ---------------------------------------------------------------
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    // The design size once a design resolution is set, the frame size before; zero without
    // a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // A per-frame update of an engine service (audio, ...) in the given phase. It is not tied
    // to any node, never pauses and survives reset. A second call with a key replaces it.
    void addEngineUpdate(const std::string& key, UpdatePhase phase, SchedulerCallback callback);
    void removeEngineUpdate(const std::string& key);

    Scheduler* getScheduler() { return &scheduler_; }
    const Scheduler* getScheduler() const { return &scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }

    // Tests: every scene exits and is released, every schedule and action is dropped, the
    // queue is emptied, the view and settings go back to their defaults and the pool drains.
    void reset();

  private:
    enum class ChangeKind { Replace, Push, Pop, FinishTransition };
    struct SceneChange {
        ChangeKind kind;
        RefPtr<Scene> scene;
    };
    friend class TransitionScene;
    class EngineUpdate;

    Director();
    ~Director();

    void registerEngineEntries();
    void runQueuedFunctions();
    void applySceneChanges();
    void applyChange(const SceneChange& change);
    // True, with a log line, when `scene` (or the scene a transition leads to) already runs.
    bool refuseSelfReplace(Scene* scene) const;
    // Takes the top scene off the stack: it exits, cleans up and is released (unless the caller
    // holds it elsewhere).
    void retireTopScene();
    // Asked by a transition scene when it has run its course.
    void finishTransition(Scene* transition);

    Scheduler scheduler_;
    ActionManager* actionManager_;  // owned; the director lives as long as the process
    std::vector<RefPtr<EngineUpdate>> engineUpdates_;  // registration order
    std::vector<RefPtr<Scene>> scenes_;                // bottom to top; the top one runs
    std::deque<SceneChange> pendingChanges_;
    RefPtr<GLView> view_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;

    bool animating_ = true;
    bool nextDeltaIsZero_ = false;
    bool stepping_ = false;
    bool applyingChanges_ = false;
    bool validation_;
    bool displayStats_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    float deltaTime_ = 0.0f;
    uint64_t totalFrames_ = 0;
    uint64_t scenesCovered_ = 0;
};

}  // namespace engine
