// The director: scene changes and their order, the frame, the engine-thread queue, the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/scene/Actions.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::FRAME;

// A scene that journals its life cycle and its first scheduler step.
class JournalScene : public Scene {
  public:
    // The name is set only after construction, yet each journal entry below can use it, since the
    // protected constructor leaves this factory as the way to make a scene from a test.
    static JournalScene* create(const std::string& name, std::vector<std::string>* journal) {
        auto* scene = new JournalScene(journal);
        scene->setName(name);
        return initAndAutorelease(scene);
    }
    void onEnter() override {
        // The base call comes first, so the entry is written once the scene has entered. The zero
        // delay asks for one run at the earliest step, which gives exactly one "step" entry per
        // entering that lives long enough.
        Scene::onEnter();
        journal_->push_back("enter " + getName());
        scheduleOnce([this](float) { journal_->push_back("step " + getName()); }, 0.0f, "first");
    }
    void onExit() override {
        // Written before the base call, so that this entry precedes whatever the base class does
        // to the children on exit.
        journal_->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup " + getName());
        Scene::cleanup();
    }

  protected:
    explicit JournalScene(std::vector<std::string>* journal) : journal_(journal) {}
    // The destructor writes to the journal too, so the vector must outlive the scene and not
    // merely its time on the stage.
    ~JournalScene() override { journal_->push_back("release " + getName()); }

  private:
    // Not owned; the test fixture holds the vector.
    std::vector<std::string>* journal_;
};

class DirectorScenes : public EngineTest {
  protected:
    // A member: the scenes outlive the test body until the fixture resets the director.
    std::vector<std::string> journal;
};

TEST_F(DirectorScenes, ReplaceTakesEffectAtTheNextChangePointInOrder) {
    director()->runWithScene(JournalScene::create("old", &journal));
    // One frame lets the old scene enter and take its first step; clearing afterwards leaves only
    // what the replace causes.
    stepFrames(1);
    journal.clear();

    director()->replaceScene(JournalScene::create("new", &journal));
    EXPECT_EQ(director()->getRunningScene()->getName(), "old") << "nothing happens at once";
    EXPECT_TRUE(journal.empty());
    stepFrames(1);
    // The whole list is compared, so an early "step new", a missing release or a swapped pair
    // would each fail the test.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"exit old", "cleanup old", "release old", "enter new"}))
        << "the old scene is gone before the new one enters and before its first step";
    stepFrames(1);
    EXPECT_EQ(journal.back(), "step new") << "scheduled while entering, it runs a frame later";
}

TEST_F(DirectorScenes, ReplaceAskedDuringAFrameHappensAfterThatFramesScheduler) {
    Scene* old = JournalScene::create("old", &journal);
    director()->runWithScene(old);
    stepFrames(1);
    journal.clear();
    // The request comes from the outgoing scene's own callback. The change still lands within the
    // single frame stepped below, but only once that callback has returned, so the scene is not
    // destroyed while its code is running.
    old->scheduleOnce(
        [&](float) { director()->replaceScene(JournalScene::create("new", &journal)); }, 0.0f,
        "go");
    stepFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"exit old", "cleanup old", "release old", "enter new"}));
}

TEST_F(DirectorScenes, NodesWithRunningActionsAreFreedBeforeTheNewSceneEnters) {
    // The action manager's last reference on a node went to the end-of-frame pool, so the old
    // scene's nodes were destroyed after the new scene had entered.
    struct Case {
        const char* what;
        // Receives the scene under test; only the pop case uses it, because the other two have it
        // running already.
        std::function<void(Scene* old)> change;
    };
    const std::vector<Case> cases = {
        {"replace",
         [&](Scene*) { director()->replaceScene(JournalScene::create("new", &journal)); }},
        {"fade",
         [&](Scene*) {
             director()->replaceScene(
                 TransitionFade::create(0.2f, JournalScene::create("new", &journal)));
         }},
        {"pop",
         [&](Scene* old) {
             // Here the new scene lies underneath and has entered once during this set-up.
             // Clearing the journal drops that entry, so the "enter new" found later is the one
             // caused by the pop.
             director()->runWithScene(JournalScene::create("new", &journal));
             director()->pushScene(old);
             stepFrames(1);
             journal.clear();
             director()->popScene();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the clear because scenes of the previous case write "release"
        // entries as they are destroyed. Validation is switched on again after each reset.
        director()->reset();
        director()->setValidationEnabled(true);
        journal.clear();
        Scene* old = JournalScene::create("old", &journal);
        Node* busy = Node::create();
        busy->setDestructionCallback([this] { journal.push_back("release busy"); });
        // An endless action, so the action manager still holds the node when its scene is taken
        // down; an action that had finished would not exercise this.
        busy->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
        old->addChild(busy);
        // The pop case installs its scenes itself, in the other order, so running the old scene
        // here would spoil its stack.
        if (std::string(c.what) != "pop") {
            director()->runWithScene(old);
            stepFrames(1);
            journal.clear();
        }
        c.change(old);
        // Must be long enough for the 0.2 second fade to finish, since the old scene, and the busy
        // node with it, is released only at the end of that fade.
        stepFrames(13);
        // Both iterators point into the same vector, so comparing them compares the order of
        // events. The two ASSERT lines stop the test before an end iterator is used as a position.
        const auto released = std::find(journal.begin(), journal.end(), "release busy");
        const auto entered = std::find(journal.begin(), journal.end(), "enter new");
        ASSERT_NE(released, journal.end());
        ASSERT_NE(entered, journal.end());
        // In a fade the two events come the other way round, so the check is on the neighbour
        // instead: the scene's destructor body writes its entry before the base destructor lets go
        // of the children.
        if (std::string(c.what) == "fade") {
            // The fade keeps the old scene until its end; the new one entered when it began.
            EXPECT_EQ(*(released - 1), "release old");
        } else {
            EXPECT_LT(released, entered) << "the old scene's nodes go before the new one enters";
        }
    }
}

TEST_F(DirectorScenes, OnlyTheLastOfTwoReplacesInOneFrameTakesEffect) {
    director()->runWithScene(JournalScene::create("old", &journal));
    stepFrames(1);
    journal.clear();
    director()->replaceScene(JournalScene::create("middle", &journal));
    // The second request supersedes the first before the change point, so the middle scene is
    // dropped without ever having been on the stage.
    director()->replaceScene(JournalScene::create("last", &journal));
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "last");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter middle"), 0)
        << "the middle scene never enters";
    // Exactly one release: the dropped scene is neither leaked nor destroyed late, as "enter last"
    // is still the final entry.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "release middle"), 1);
    EXPECT_EQ(journal.back(), "enter last");
}

TEST_F(DirectorScenes, ReplacingTheRunningSceneWithItselfIsRefused) {
    // Two routes to the same mistake: the running scene handed over directly, or wrapped as the
    // incoming scene of a fade.
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "fade" : "replace");
        director()->reset();
        director()->setValidationEnabled(true);
        journal.clear();
        Scene* scene = JournalScene::create("same", &journal);
        director()->runWithScene(scene);
        int ticks = 0;
        scene->schedule([&](float) { ++ticks; }, 0.0f, "tick");
        stepFrames(1);
        journal.clear();
        // The expected message is announced before the call that logs it.
        expectLogProblem("is already running");
        director()->replaceScene(fade ? static_cast<Scene*>(TransitionFade::create(0.5f, scene))
                                      : scene);
        stepFrames(40);
        EXPECT_EQ(director()->getRunningScene(), scene);
        EXPECT_FALSE(director()->isInTransition());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit same"), 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "cleanup same"), 0);
        // One frame before the refused replace and 40 after it give 41; a cleanup would have
        // dropped the schedule and stopped the count.
        EXPECT_EQ(ticks, 41) << "its schedules were not cleaned up";
    }
}

TEST_F(DirectorScenes, PopDuringAFadeLeavesAValidTree) {
    // The validation pass runs after every frame and fails the test on a broken rule.
    Scene* base = JournalScene::create("base", &journal);
    director()->runWithScene(base);
    director()->pushScene(JournalScene::create("top", &journal));
    stepFrames(1);
    // The fade takes the place of "top" only; "base" stays below it on the stack.
    director()->replaceScene(TransitionFade::create(1.0f, JournalScene::create("new", &journal)));
    stepFrames(20);
    // Guards the set-up: if the fade were already over after 20 frames, the pop would not test
    // what it is meant to.
    ASSERT_TRUE(director()->isInTransition());
    // The pop removes the unfinished transition along with its scenes, which leaves "base" alone
    // on the stack and running again.
    director()->popScene();
    stepFrames(60);
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_TRUE(base->isRunning());
    EXPECT_EQ(director()->getSceneCount(), 1u);

    // A fade over the only scene: the pop is refused and the fade runs its course.
    Scene* incoming = JournalScene::create("incoming", &journal);
    // The stack now holds one scene, so there is nothing for a pop to return to.
    director()->replaceScene(TransitionFade::create(1.0f, incoming));
    stepFrames(20);
    expectLogProblem("popScene: the last scene stays");
    director()->popScene();
    stepFrames(60);
    // The incoming scene itself must be running at the end, not the transition that carried it.
    EXPECT_EQ(director()->getRunningScene(), incoming);
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(DirectorScenes, PushAndPopPauseAndResumeTheCoveredScene) {
    Scene* base = JournalScene::create("base", &journal);
    director()->runWithScene(base);
    int baseTicks = 0;
    base->schedule([&](float) { ++baseTicks; }, 0.0f, "tick");
    stepFrames(1);
    EXPECT_EQ(baseTicks, 1);
    journal.clear();

    director()->pushScene(JournalScene::create("popup", &journal));
    stepFrames(3);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    EXPECT_FALSE(base->isRunning());
    EXPECT_EQ(baseTicks, 1) << "the covered scene is paused";
    // There is "exit base" but no "cleanup base": a covered scene leaves the stage and keeps its
    // schedules, which is what lets them resume later.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit base", "enter popup", "step popup"}));
    journal.clear();

    director()->popScene();
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit popup", "cleanup popup", "release popup",
                                                 "enter base"}));
    EXPECT_EQ(director()->getRunningScene(), base);
    // One tick before the push, none in the three covered frames, one on return: 2. The journal
    // has no "step base" yet, because work scheduled while entering waits a further frame, unlike
    // the schedule that already existed.
    EXPECT_EQ(baseTicks, 2) << "resumed in the same frame as the pop";
}

TEST_F(DirectorScenes, PoppingTheLastSceneIsRefused) {
    Scene* scene = runEmptyScene();
    expectLogProblem("popScene: the last scene stays");
    director()->popScene();
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), scene);
}

class DirectorFrame : public EngineTest {};

TEST_F(DirectorFrame, StopAnimationFreezesAndTheFirstDeltaAfterARestartIsZero) {
    Scene* scene = runEmptyScene();
    std::vector<float> deltas;
    scene->schedule([&](float dt) { deltas.push_back(dt); }, 0.0f, "dt");
    stepFrames(1);
    director()->stopAnimation();
    stepFrames(5);
    EXPECT_EQ(deltas.size(), 1u);
    director()->startAnimation();
    stepFrames(2);
    // The first value predates the stop and the five frozen frames add none. The zero keeps the
    // time spent stopped from reaching the scene as one large step; normal steps follow.
    EXPECT_EQ(deltas, (std::vector<float>{FRAME, 0.0f, FRAME}));
}

TEST_F(DirectorFrame, FunctionQueuedFromAnotherThreadRunsOnTheNextFrame) {
    runEmptyScene();
    std::vector<int> ran;
    // Joining before any frame is stepped means the worker has finished queuing, and the vector is
    // touched only by the thread that steps the frames, so it needs no lock.
    std::thread worker([&] {
        director()->runInEngineThread([&] {
            ran.push_back(1);
            // Queued while the queue is being run. Waiting for the next frame keeps a function
            // that queues itself again from holding up the current frame forever.
            director()->runInEngineThread([&] { ran.push_back(2); });
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1})) << "a function queued by a queued one waits a frame";
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(DirectorFrame, ReleasePoolDrainsAtTheEndOfEveryFrame) {
    runEmptyScene();
    bool destroyed = false;
    // Never added to a parent or retained, so the pool's reference is the only one and the drain
    // destroys the node.
    Node* loose = Node::create();
    loose->setDestructionCallback([&] { destroyed = true; });
    EXPECT_TRUE(ReleasePool::current().contains(loose));
    stepFrames(1);
    EXPECT_TRUE(destroyed);
}

class DirectorView : public EngineTest {};

TEST_F(DirectorView, WinAndVisibleSizesFollowTheDesignResolution) {
    GLView* view = GLView::create("window", {1280.0f, 720.0f});
    director()->setOpenGLView(view);
    EXPECT_EQ(director()->getWinSize(), (Size{1280.0f, 720.0f}));
    EXPECT_EQ(view->getViewName(), "window");

    // The frame allows 1280 / 960 = 1.333 across and 1.125 up; ShowAll takes the smaller so that
    // the whole design area fits.
    view->setDesignResolutionSize(960.0f, 640.0f, ResolutionPolicy::ShowAll);
    EXPECT_EQ(director()->getWinSize(), (Size{960.0f, 640.0f}));
    EXPECT_EQ(director()->getVisibleSize(), (Size{960.0f, 640.0f}));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
    // 720 / 640 = 1.125 limits the uniform scale; the picture is centred horizontally.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.125f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.125f);
    // The picture is 960 * 1.125 = 1080 wide, which leaves (1280 - 1080) / 2 = 100 on each side.
    EXPECT_FLOAT_EQ(view->getViewportRect().origin.x, 100.0f);
    EXPECT_FLOAT_EQ(view->getViewportRect().size.width, 1080.0f);
    // x is (640 - 100) / 1.125 = 480 and y is (720 - 360) / 1.125 = 320.
    const Vec2 centre = view->convertFramePointToDesign({640.0f, 360.0f});
    EXPECT_FLOAT_EQ(centre.x, 480.0f);
    EXPECT_FLOAT_EQ(centre.y, 320.0f);
    // Frame points count y downwards from the top and design points upwards from the bottom, so
    // frame y 0 becomes design y 640.
    const Vec2 topLeft = view->convertFramePointToDesign({100.0f, 0.0f});
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 640.0f);
}

TEST_F(DirectorView, FrameSizeIsNeverZero) {
    GLView* view = GLView::create("window");
    // One zero side is enough for the whole size to be refused, so the 480 is not taken over
    // either.
    expectLogProblem("frame size 0 x 480 refused");
    view->setFrameSize(0.0f, 480.0f);
    EXPECT_EQ(view->getFrameSize(), GLView::DEFAULT_FRAME_SIZE);
}

TEST_F(DirectorView, ContextAttributesAreKeptUntilReset) {
    // The attributes are static and need no view to exist. Green is set to 6, unlike the 8
    // expected after the reset, so that the reset can be seen.
    GLView::setGLContextAttrs({.redBits = 5,
                               .greenBits = 6,
                               .blueBits = 5,
                               .alphaBits = 0,
                               .depthBits = 16,
                               .stencilBits = 8,
                               .multisamplingCount = 4});
    EXPECT_EQ(GLView::getGLContextAttrs().greenBits, 6);
    EXPECT_EQ(GLView::getGLContextAttrs().multisamplingCount, 4);
    director()->reset();
    EXPECT_EQ(GLView::getGLContextAttrs().greenBits, 8);
}

}  // namespace
}  // namespace engine
