// The director: scene changes, the frame order, the engine-thread queue and the test reset.
#include "engine/scene/Director.h"

#include <unordered_set>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

namespace {

#ifdef NDEBUG
constexpr bool VALIDATION_BY_DEFAULT = false;
#else
constexpr bool VALIDATION_BY_DEFAULT = true;
#endif

// The cap of 8 rounds keeps a chain of objects that autorelease more from looping without end;
// what is left after that waits for a later drain. An empty pool costs only the size check.
void drainReleasePool() {
    // Objects freed by a drain may autorelease others; a few rounds empty the pool.
    for (int round = 0; round < 8 && ReleasePool::current().size() > 0; ++round) {
        ReleasePool::current().drain();
    }
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during exit still reach the scheduler safely.
    static Director* const instance = new Director();
    return instance;
}

Director::Director() : actionManager_(new ActionManager()), validation_(VALIDATION_BY_DEFAULT) {
    // This runs while the static in `getInstance` is still being initialized, so nothing called
    // from here may ask for `getInstance`. At this point `engineUpdates_` is still empty, so only
    // the action manager's entry is made.
    registerEngineEntries();
}

// Defined here, where the scene, view and engine update types held through RefPtr are complete;
// the header only declares them.
Director::~Director() = default;

// Each engine update has a small object of its own as its scheduler target.
class Director::EngineUpdate : public Ref {
  public:
    EngineUpdate(std::string key, UpdatePhase phase, SchedulerCallback callback)
        : key(std::move(key)), phase(phase), callback(std::move(callback)) {}
    std::string key;
    UpdatePhase phase;
    SchedulerCallback callback;

  protected:
    ~EngineUpdate() override = default;
};

// Called from the constructor and again from `reset`, which has just emptied the scheduler. The
// objects in `engineUpdates_` outlive that reset, and this loop is what brings their callbacks
// back, in registration order.
void Director::registerEngineEntries() {
    ActionManager* manager = actionManager_;
    scheduler_.scheduleUpdate([manager](float dt) { manager->update(dt); }, manager,
                              UpdatePhase::Actions, false);
    for (const RefPtr<EngineUpdate>& update : engineUpdates_) {
        scheduler_.scheduleUpdate(update->callback, update.get(), update->phase, false);
    }
}

void Director::addEngineUpdate(const std::string& key, UpdatePhase phase,
                               SchedulerCallback callback) {
    engineAssert(callback != nullptr, "Director::addEngineUpdate: the callback is empty");
    if (!callback) {
        return;
    }
    // The empty callback is turned away before this line, so a refused call leaves an earlier
    // update under the same key in place. Removing first keeps each key at most once in the list.
    removeEngineUpdate(key);
    auto update = RefPtr<EngineUpdate>::adopt(new EngineUpdate(key, phase, std::move(callback)));
    // The callback was moved into the object, so it is read from there and not from the parameter.
    // Scheduling comes before the push below, which moves `update` away and leaves it null.
    scheduler_.scheduleUpdate(update->callback, update.get(), phase, false);
    engineUpdates_.push_back(std::move(update));
}

void Director::removeEngineUpdate(const std::string& key) {
    for (auto it = engineUpdates_.begin(); it != engineUpdates_.end(); ++it) {
        if ((*it)->key == key) {
            // The object's address is the scheduler's target, so the entry goes before `erase`
            // drops the list's reference. Returning right after is needed too, as `erase`
            // invalidates the iterator.
            scheduler_.unscheduleUpdate(it->get());
            engineUpdates_.erase(it);
            return;
        }
    }
}

// ---- Scenes ---------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    engineAssert(scene != nullptr, "Director::runWithScene: the scene is null");
    engineAssert(scenes_.empty(), "Director::runWithScene: a scene already runs; replace it");
    if (!scene || !scenes_.empty()) {
        return;
    }
    // On the stack before `onEnter`, so `getRunningScene` already gives this scene while it
    // enters. A change asked for from its `onEnter` is only queued and waits for a frame.
    scenes_.emplace_back(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    engineAssert(scene != nullptr, "Director::replaceScene: the scene is null");
    if (!scene || refuseSelfReplace(scene)) {
        return;
    }
    // Only the newest entry is looked at, which keeps the order of mixed changes: replace A, push
    // B, replace C stays three entries, while replace A, replace C becomes one.
    if (!pendingChanges_.empty() && pendingChanges_.back().kind == ChangeKind::Replace) {
        // Two replaces before a change point: only the last one counts, the middle scene never
        // enters.
        pendingChanges_.back().scene = scene;
        return;
    }
    pendingChanges_.push_back({ChangeKind::Replace, RefPtr<Scene>(scene)});
}

// Asked both when a replace is requested and when it is applied, because earlier entries can
// change the top scene in between. With A running, push B then replace with B passes the first
// check, since A is on top, and is refused by the second, since B is by then.
bool Director::refuseSelfReplace(Scene* scene) const {
    const Scene* running = getRunningScene();
    const auto* transition = dynamic_cast<const TransitionScene*>(scene);
    const Scene* incoming = transition ? transition->getInScene() : scene;
    if (!running || (incoming != running && scene != running)) {
        return false;
    }
    logWarning("scene", "replaceScene: \"%s\" is already running; the change is refused",
               running->getName().c_str());
    return true;
}

void Director::pushScene(Scene* scene) {
    engineAssert(scene != nullptr, "Director::pushScene: the scene is null");
    if (scene) {
        pendingChanges_.push_back({ChangeKind::Push, RefPtr<Scene>(scene)});
    }
}

void Director::popScene() {
    // The stack is not checked here but when the change is applied. With one scene running, a push
    // and a pop asked for in the same frame therefore both take effect.
    pendingChanges_.push_back({ChangeKind::Pop, nullptr});
}

void Director::finishTransition(Scene* transition) {
    // The queued reference keeps the transition alive until the entry is applied, even if another
    // scene has taken its place on the stack by then.
    pendingChanges_.push_back({ChangeKind::FinishTransition, RefPtr<Scene>(transition)});
}

Scene* Director::getRunningScene() const {
    return scenes_.empty() ? nullptr : scenes_.back().get();
}

void Director::applySceneChanges() {
    if (applyingChanges_) {
        return;  // a change asked from inside onEnter/onExit joins the running loop
    }
    applyingChanges_ = true;
    while (!pendingChanges_.empty()) {
        // Taken off the queue before it is applied. `onEnter` and `onExit` may call
        // `replaceScene`, which overwrites a replace at the back of the queue; an entry still
        // lying there would be changed while in use.
        const SceneChange change = std::move(pendingChanges_.front());
        pendingChanges_.pop_front();
        applyChange(change);
    }
    applyingChanges_ = false;
}

void Director::applyChange(const SceneChange& change) {
    switch (change.kind) {
        case ChangeKind::Replace: {
            if (refuseSelfReplace(change.scene.get())) {
                return;
            }
            // With no scene on the stack a replace acts as the first scene. A transition takes
            // this path too, with no outgoing scene given to it.
            if (scenes_.empty()) {
                scenes_.push_back(change.scene);
                change.scene->onEnter();
                return;
            }
            if (auto* transition = dynamic_cast<TransitionScene*>(change.scene.get())) {
                // The transition holds the outgoing scene until its end.
                transition->setOutScene(scenes_.back().get());
                // Must follow `setOutScene`, because this assignment drops the stack's own
                // reference to the outgoing scene.
                scenes_.back() = change.scene;
                transition->onEnter();
                return;
            }
            retireTopScene();  // released before the new scene enters
            scenes_.push_back(change.scene);
            change.scene->onEnter();
            return;
        }
        case ChangeKind::Push: {
            // The covered scene only exits; without `cleanup` it can enter again when the scene
            // above it is popped.
            if (!scenes_.empty() && scenes_.back()->isRunning()) {
                scenes_.back()->onExit();
            }
            ++scenesCovered_;
            scenes_.push_back(change.scene);
            change.scene->onEnter();
            return;
        }
        case ChangeKind::Pop: {
            // The test also covers an empty stack, and it guarantees that `back()` is still valid
            // after the top scene is retired.
            if (scenes_.size() <= 1) {
                logWarning("scene", "popScene: the last scene stays; replace it instead");
                return;
            }
            retireTopScene();
            scenes_.back()->onEnter();
            return;
        }
        case ChangeKind::FinishTransition: {
            // The cast is unchecked: it relies on `finishTransition` being private and called by
            // TransitionScene, a friend, with a transition.
            auto* transition = static_cast<TransitionScene*>(change.scene.get());
            if (scenes_.empty() || scenes_.back() != change.scene) {
                return;  // replaced before its end
            }
            RefPtr<Scene> incoming = transition->finish();
            // The incoming scene takes the top place without an `onEnter` from here, and is
            // already the running scene while the transition exits. `change` still holds the
            // transition, so the pointer stays valid for the calls below.
            scenes_.back() = incoming;
            transition->onExit();
            transition->cleanup();
            drainReleasePool();  // the outgoing scene goes now, as with a replace
            return;
        }
    }
}

// The stack must not be empty. The scene leaves it before `onExit`, so during the exit
// `getRunningScene` gives the scene below, or null if there is none.
void Director::retireTopScene() {
    RefPtr<Scene> old = std::move(scenes_.back());
    scenes_.pop_back();
    // A covered scene has already exited when it was pushed over. When `reset` unwinds A covered
    // by B, B exits and cleans up, while A only cleans up.
    if (old->isRunning()) {
        old->onExit();
    }
    old->cleanup();
    old.reset();
    // Clean-up hands the action manager's references on the old nodes to the release pool;
    // drained here, the old screens are destroyed before the next scene enters. No callback is
    // on the stack at a change point, so nothing there still needs a pooled object.
    drainReleasePool();
}

bool Director::isInTransition() const {
    // With no running scene the cast of a null pointer gives null, so the answer is false.
    return dynamic_cast<const TransitionScene*>(getRunningScene()) != nullptr;
}

// ---- The frame ------------------------------------------------------------------------------

void Director::step(float dt) {
    engineAssert(!stepping_, "Director::step called from inside a frame");
    if (!animating_ || stepping_) {
        return;
    }
    stepping_ = true;
    if (nextDeltaIsZero_) {
        // The caller's `dt` may span the whole time the animation stood still; dropping it keeps
        // timers and actions from jumping ahead.
        dt = 0.0f;
        nextDeltaIsZero_ = false;
    }
    deltaTime_ = dt;
    // Everything scheduled or run from here on, in this frame, first counts in the next one.
    scheduler_.beginFrame();
    actionManager_->beginFrame();
    // Before the scene changes, so a change asked for by a queued function is applied in this same
    // frame.
    runQueuedFunctions();
    applySceneChanges();
    // Actions move in here as well, through the entry that `registerEngineEntries` made for the
    // action manager.
    scheduler_.update(dt);
    // Changes asked for by scheduler callbacks wait until all of them have returned, so no scene
    // is released under a callback of its own.
    applySceneChanges();
    drainReleasePool();
    ++totalFrames_;
    stepping_ = false;
    if (validation_) {
        validate();
    }
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    // A call while already animating changes nothing, so it does not cost the next frame its time.
    if (!animating_) {
        animating_ = true;
        nextDeltaIsZero_ = true;
    }
}

void Director::drawScene(Renderer& renderer) {
    if (Scene* scene = getRunningScene()) {
        // Keeps the scene alive through the visit even if the stack lets go of it meanwhile.
        const RefPtr<Scene> held(scene);
        scene->visit(renderer, AffineTransform::IDENTITY);
    }
}

void Director::runInEngineThread(std::function<void()> function) {
    if (!function) {
        return;
    }
    const std::lock_guard<std::mutex> lock(queueMutex_);
    queued_.push_back(std::move(function));
}

void Director::runQueuedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard<std::mutex> lock(queueMutex_);
        // The list is swapped out under the lock and run without it. A function that calls
        // `runInEngineThread` would otherwise lock the same non-recursive mutex again, and other
        // threads would wait for the whole batch.
        functions.swap(queued_);
    }
    // Functions queued by these run in the next frame.
    for (const auto& function : functions) {
        function();
    }
}

// ---- View and settings ----------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setAnimationInterval(float seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0f)) {
        logWarning("scene", "animation interval %g refused, keeping %g", seconds,
                   animationInterval_);
        return;
    }
    animationInterval_ = seconds;
}

// ---- Tests ----------------------------------------------------------------------------------

void Director::reset() {
    engineAssert(!stepping_, "Director::reset called from inside a frame");
    while (!scenes_.empty()) {
        retireTopScene();
    }
    // Also the changes that exiting scenes asked for.
    pendingChanges_.clear();
    actionManager_->reset();
    scheduler_.reset();
    // Must follow the scheduler's reset, which would drop these entries again.
    registerEngineEntries();
    {
        const std::lock_guard<std::mutex> lock(queueMutex_);
        queued_.clear();
    }
    view_.reset();
    GLView::setGLContextAttrs({});
    animating_ = true;
    nextDeltaIsZero_ = false;
    displayStats_ = false;
    animationInterval_ = 1.0f / 60.0f;
    deltaTime_ = 0.0f;
    totalFrames_ = 0;
    validation_ = VALIDATION_BY_DEFAULT;
    // Last, so that it also takes objects the steps above handed to the pool.
    drainReleasePool();
}

// ---- Validation -----------------------------------------------------------------------------

namespace {

// `seen` is shared by every tree of one validation pass, so a node that turns up under two scenes
// is caught as well as one found twice in a single tree.
void validateSubtree(const Node* node, bool shouldRun, std::unordered_set<const Node*>& seen) {
    engineAssert(seen.insert(node).second, "tree: a node is reachable twice");
    engineAssert(node->getReferenceCount() > 0, "tree: a node in the tree has no reference");
    engineAssert(node->isRunning() == shouldRun,
                 shouldRun ? "tree: a node of the running scene is not running"
                           : "tree: a node off the running scene is running");
    if (shouldRun) {
        const Director* director = Director::getInstance();
        const Scheduler* scheduler = director->getScheduler();
        // Pause states are compared only for a node that has entries; the same goes for its
        // actions below.
        if (scheduler->getEntryCount(node) > 0) {
            engineAssert(scheduler->isTargetPaused(node) == node->isPaused(),
                         "tree: a node's schedules disagree with its pause state");
        }
        const ActionManager* actions = director->getActionManager();
        if (actions->getNumberOfRunningActionsInTarget(node) > 0) {
            engineAssert(actions->isTargetPaused(node) == node->isPaused(),
                         "tree: a node's actions disagree with its pause state");
        }
    }
    for (const Node* child : node->getChildren()) {
        engineAssert(child->getParent() == node, "tree: a child does not name its parent");
        validateSubtree(child, shouldRun, seen);
    }
}

}  // namespace

void Director::validate() const {
    std::unordered_set<const Node*> seen;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        const Scene* scene = scenes_[i].get();
        engineAssert(scene->getParent() == nullptr, "tree: a scene has a parent");
        // Only the last scene on the stack may run: with three scenes, index 2 is expected to run
        // and 0 and 1 are not.
        const bool top = i + 1 == scenes_.size();
        validateSubtree(scene, top, seen);
        if (const auto* transition = dynamic_cast<const TransitionScene*>(scene)) {
            // While it runs, the incoming scene runs too and the outgoing one is frozen.
            if (transition->getInScene()) {
                // Walked as a root of its own, next to the transition's own tree. If the
                // transition is itself covered, `top` is false and the incoming scene must not run
                // either.
                validateSubtree(transition->getInScene(), top, seen);
            }
            if (transition->getOutScene()) {
                validateSubtree(transition->getOutScene(), false, seen);
            }
        }
    }
    scheduler_.validate();
    actionManager_->validate();
}

}  // namespace engine
