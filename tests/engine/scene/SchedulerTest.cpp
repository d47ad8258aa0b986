// The scheduler: timing, keys, order, pauses off stage, clean-up, and callbacks that destroy
// their own node or its owner.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::FRAME;

// Most of these tests count frames: the callback records the number of the frame being stepped, so
// a timer that is one frame early or late shows up as a wrong number.
class SchedulerTiming : public EngineTest {};

TEST_F(SchedulerTiming, OneSecondTimerFiresOnFrameSixtyWhateverTheDrift) {
    // 1/60 s as the host may hand it over: rounded either way, so the float sums land just
    // under or just over each whole second.
    const float frameLengths[] = {FRAME, 1.0f / 60.0f + 1e-7f, 1.0f / 60.0f - 1e-7f,
                                  static_cast<float>(1.0 / 60.0), 0.0166667f};
    // Each frame length starts from a reset director and a new scene, so no timer or partial count
    // carries over from the previous length. Validation is switched on again after each reset so
    // that every pass runs with it.
    for (const float dt : frameLengths) {
        SCOPED_TRACE(dt);
        director()->reset();
        director()->setValidationEnabled(true);
        Scene* scene = runEmptyScene();
        std::vector<int> firedOnFrames;
        // The callback holds this counter and the vector by reference, so both must outlive every
        // step that can still fire the timer. The next pass resets the director before it steps
        // again.
        int frame = 0;
        scene->schedule([&](float) { firedOnFrames.push_back(frame); }, 1.0f, "second");
        for (frame = 1; frame <= 180; ++frame) {
            director()->step(dt);
        }
        // Sixty frames of 1/60 s minus 1e-7 s add up to about 0.999994 s, roughly 6e-6 s short of
        // the second. The timer still has to fire on frame 60 and not wait for frame 61, and the
        // same holds for the second and third firing, where the drift has grown to two and three
        // times that.
        EXPECT_EQ(firedOnFrames, (std::vector<int>{60, 120, 180}));
    }
}

TEST_F(SchedulerTiming, LongTimersFireOnTheirOwnFrame) {
    // Summed in 32-bit floats these landed a frame late.
    for (const int seconds : {20, 30, 60, 600}) {
        SCOPED_TRACE(seconds);
        director()->reset();
        director()->setValidationEnabled(true);
        Scene* scene = runEmptyScene();
        int firedOnFrame = 0;
        int frame = 0;
        scene->scheduleOnce([&](float) { firedOnFrame = frame; }, static_cast<float>(seconds),
                            "once");
        // Two frames past the expected one, so a late timer is recorded with its real frame
        // instead of leaving the initial 0. For 600 s the expected frame is 36000.
        for (frame = 1; frame <= seconds * 60 + 2; ++frame) {
            director()->step(FRAME);
        }
        EXPECT_EQ(firedOnFrame, seconds * 60);
    }
}

TEST_F(SchedulerTiming, ATimerAsLongAsADayFiresOnItsFrame) {
    // The scheduler alone, so a whole day of frames stays quick.
    Scheduler scheduler;
    // 86400 s, which is 5,184,000 frames of 1/60 s.
    constexpr int DAY = 24 * 60 * 60;
    uint64_t frame = 0;
    uint64_t firedOnFrame = 0;
    std::vector<uint64_t> hourly;
    // The null target ties the entry to no object, and the false flag registers it unpaused.
    scheduler.scheduleOnce([&](float) { firedOnFrame = frame; }, nullptr, static_cast<float>(DAY),
                           false, "day");
    scheduler.schedule([&](float) { hourly.push_back(frame); }, nullptr, 3600.0f, false, "hour");
    for (frame = 1; frame <= uint64_t{DAY} * 60 + 2; ++frame) {
        scheduler.update(FRAME);
    }
    EXPECT_EQ(firedOnFrame, uint64_t{DAY} * 60);
    // An assertion rather than an expectation, because front() and back() on an empty vector are
    // undefined. The firings run from frame 216000 (3600 * 60) to frame 5,184,000, and the two
    // extra frames must not add a 25th.
    ASSERT_EQ(hourly.size(), 24u);
    EXPECT_EQ(hourly.front(), 3600u * 60);
    EXPECT_EQ(hourly.back(), uint64_t{DAY} * 60);
}

TEST_F(SchedulerTiming, TimerStartedLateStillCountsFromItsOwnStart) {
    Scene* scene = runEmptyScene();
    // 1000 is deliberately no multiple of the timer's 30 frames. Were firings lined up with the
    // scheduler's total running time, the next would come at frame 1020, after only 20 steps, and
    // the check at 29 steps would catch it.
    stepFrames(1000);
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.5f, "half");
    stepFrames(29);
    EXPECT_EQ(fired, 0);
    stepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTiming, OneShotWithDelayZeroRunsInTheNextFrameNeverTheSchedulingOne) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> order;
    scene->scheduleOnce(
        [&](float) {
            order.push_back("timer");
            // Registered after the running entry, so the loop reaches it in this frame.
            scene->scheduleOnce([&](float) { order.push_back("once"); }, 0.0f, "once");
        },
        0.0f, "timer");
    // This frame runs "timer", which adds "once" behind itself while the entries are being walked.
    // The new entry must be passed over until the next frame even though its delay is zero,
    // otherwise a callback that keeps scheduling such one-shots could hold a frame forever.
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer"}));
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "once"}));
    // More frames than needed, to show that both one-shots are gone after a single run rather than
    // repeating on every frame.
    stepFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "once"}));
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTiming, DelayThenIntervalThenRepeatCount) {
    Scene* scene = runEmptyScene();
    std::vector<int> frames;
    int frame = 0;
    // First after 0.5 s, then every 0.25 s, three firings in all.
    scene->schedule([&](float) { frames.push_back(frame); }, 0.25f, 2, 0.5f, "beat");
    for (frame = 1; frame <= 120; ++frame) {
        director()->step(FRAME);
    }
    // The loop runs on to frame 120, so a fourth firing at frame 75 would be seen. After the last
    // repeat the entry removes itself.
    EXPECT_EQ(frames, (std::vector<int>{30, 45, 60}));
    EXPECT_FALSE(scene->isScheduled("beat"));
}

TEST_F(SchedulerTiming, SecondScheduleOfAKeyUpdatesTheFirst) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> fired;
    scene->schedule([&](float) { fired.push_back("old"); }, 0.5f, "key");
    stepFrames(20);
    // The same key on the same target swaps the callback and starts the count again instead of
    // adding a second entry. The old timer was due 10 frames from here, so the 29 silent frames
    // that follow show that its progress was dropped as well.
    scene->schedule([&](float) { fired.push_back("new"); }, 0.5f, "key");
    EXPECT_EQ(scheduler()->getEntryCount(scene), 1u);
    stepFrames(29);
    EXPECT_TRUE(fired.empty()) << "the update restarts the count";
    stepFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
}

TEST_F(SchedulerTiming, EntriesOfOneFrameRunInRegistrationOrderThenActionsThenAnimation) {
    Scene* scene = runEmptyScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> order;
    // Registered first but run last: the phase decides before the registration order does.
    scheduler()->scheduleUpdate([&](float) { order.push_back("animation"); }, a,
                                UpdatePhase::Animation, false);
    // Node b is scheduled before a although a was added to the scene first, so the expected order
    // can only come from registration and not from the position in the tree.
    b->schedule([&](float) { order.push_back("b timer"); }, 0.0f, "t");
    a->schedule([&](float) { order.push_back("a timer"); }, 0.0f, "t");
    scheduler()->schedule([&](float) { order.push_back("engine timer"); }, nullptr, 0.0f, false,
                          "engine");
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b timer", "a timer", "engine timer", "animation"}));
}

// These tests cover how the target governs its entries. A node's entries follow its stay on the
// stage, while those of another object depend only on explicit pauses and on the object's
// lifetime.
class SchedulerTargets : public EngineTest {};

TEST_F(SchedulerTargets, SchedulesMadeBeforeANodeEntersWaitForIt) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    const RefPtr<Node> held(node);  // off stage, only the test holds it
    int fired = 0;
    // With delay zero this would be due on the very next frame. Off stage it neither fires nor
    // expires, and it runs in the first frame after the node enters.
    node->scheduleOnce([&](float) { ++fired; }, 0.0f, "hello");
    stepFrames(5);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    stepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTargets, LeavingTheStagePausesAndReenteringResumes) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Without this reference, taking the node out of the scene would destroy it, and there would
    // be nothing left to put back.
    const RefPtr<Node> held(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.0f, "tick");
    stepFrames(2);
    // The false argument keeps the schedules: they are only paused, and the count goes on from 2
    // to 3 once the node is back. Calling removeFromParent() instead drops them for good.
    node->removeFromParentAndCleanup(false);
    stepFrames(5);
    EXPECT_EQ(fired, 2);
    scene->addChild(node);
    stepFrames(1);
    EXPECT_EQ(fired, 3);

    // An explicit pause has the same effect on a node that stays on stage, and it lasts until
    // resume().
    node->pause();
    stepFrames(2);
    EXPECT_EQ(fired, 3);
    node->resume();
    stepFrames(1);
    EXPECT_EQ(fired, 4);
}

TEST_F(SchedulerTargets, EntriesOnOtherObjectsNeverPauseAndDieWithTheObject) {
    runEmptyScene();
    Integer* counter = Integer::create(0);
    // The test's own reference keeps the object alive over the first frames. Its end is then
    // brought about by giving that reference back and draining the pool.
    counter->retain();
    int fired = 0;
    scheduler()->schedule([&](float) { ++fired; }, counter, 0.0f, false, "count");
    stepFrames(2);
    EXPECT_EQ(fired, 2);
    counter->release();
    ReleasePool::current().drain();
    stepFrames(2);
    EXPECT_EQ(fired, 2);
    // The object is gone by now, so the pointer serves as a lookup key only and nothing may be
    // read through it.
    EXPECT_EQ(scheduler()->getEntryCount(counter), 0u);
}

TEST_F(SchedulerTargets, APausedObjectStaysPausedAfterItsLastEntryGoes) {
    runEmptyScene();
    const RefPtr<Integer> counter(Integer::create(0));
    int fired = 0;
    scheduler()->schedule([&](float) { ++fired; }, counter.get(), 0.0f, false, "first");
    scheduler()->pauseTarget(counter.get());
    // This removes the object's only entry. The pause belongs to the object and not to its
    // entries, so it has to survive this.
    scheduler()->unschedule("first", counter.get());
    EXPECT_TRUE(scheduler()->isTargetPaused(counter.get()));
    // Asked unpaused, but the object is paused: the new entry waits.
    scheduler()->schedule([&](float) { ++fired; }, counter.get(), 0.0f, false, "second");
    stepFrames(2);
    EXPECT_EQ(fired, 0);
    scheduler()->resumeTarget(counter.get());
    stepFrames(1);
    EXPECT_EQ(fired, 1);
    // Removed so that the count stays at 1 and the steps below measure the second object alone.
    scheduler()->unschedule("second", counter.get());

    // Paused before it has any entry, too.
    const RefPtr<Integer> other(Integer::create(0));
    scheduler()->pauseTarget(other.get());
    scheduler()->scheduleOnce([&](float) { ++fired; }, other.get(), 0.0f, false, "once");
    stepFrames(2);
    EXPECT_EQ(fired, 1);
    scheduler()->resumeTarget(other.get());
    stepFrames(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTargets, APausedObjectThatDiesTakesItsEntriesWithIt) {
    runEmptyScene();
    // The count is compared with one taken beforehand, so entries that this test did not make do
    // not disturb it.
    const size_t before = scheduler()->getEntryCount();
    Integer* counter = Integer::create(0);
    counter->retain();
    auto captured = std::make_shared<int>(0);
    // Once the local pointer is reset, the copy inside the callback is the only owner of the
    // integer. The weak pointer therefore expires exactly when the scheduler destroys the
    // callback.
    const std::weak_ptr<int> watch = captured;
    // Registered paused, so the callback never gets a turn. The clean-up must not depend on the
    // entry coming up to run.
    scheduler()->schedule([captured](float) {}, counter, 0.0f, true, "count");
    captured.reset();
    counter->release();
    ReleasePool::current().drain();
    stepFrames(1);
    EXPECT_EQ(scheduler()->getEntryCount(), before);
    EXPECT_TRUE(watch.expired()) << "the callback, and what it holds, are freed";
}

// Always built at the same address, so a new one takes the place of the last one destroyed.
class Reborn : public Ref {
  public:
    static void* operator new(size_t size) {
        // The buffer has 128 bytes, and an object that outgrew it would overwrite whatever
        // follows.
        EXPECT_LE(size, sizeof(storage));
        return storage;
    }
    // Nothing to free, as the storage is static. The destructor has already run by then, and the
    // bytes are ready for the next object. Only one Reborn may be alive at a time.
    static void operator delete(void*) {}

  private:
    alignas(std::max_align_t) static inline unsigned char storage[128];
};

TEST_F(SchedulerTargets, ANewObjectAtADeadOnesAddressStartsWithoutItsEntries) {
    runEmptyScene();
    Reborn* first = new Reborn();
    // Kept as an integer, so that the comparison below does not use a pointer to a destroyed
    // object.
    const auto firstAddress = reinterpret_cast<std::uintptr_t>(first);
    scheduler()->schedule([](float) {}, first, 1.0f, true, "tick");
    // A new object starts with one reference, so this destroys it at once, while its paused entry
    // is still registered.
    first->release();
    Reborn* second = new Reborn();
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(second), firstAddress);
    // Entries and pauses are looked up by address, and this address has just been in use. Anything
    // left behind by the first object would show up here as belonging to the second.
    EXPECT_FALSE(scheduler()->isScheduled("tick", second));
    EXPECT_FALSE(scheduler()->isTargetPaused(second));
    EXPECT_EQ(scheduler()->getEntryCount(second), 0u);
    int fired = 0;
    scheduler()->schedule([&](float) { ++fired; }, second, 0.0f, false, "mine");
    stepFrames(1);
    EXPECT_EQ(fired, 1) << "the dead object's pause does not carry over";
    second->release();
}

TEST_F(SchedulerTargets, CleanupDropsEveryScheduleOfTheSubtree) {
    Scene* scene = runEmptyScene();
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    root->addChild(child);
    child->addChild(grandChild);
    scene->addChild(root);
    const RefPtr<Node> held(root);
    int fired = 0;
    for (Node* node : {root, child, grandChild}) {
        node->schedule([&](float) { ++fired; }, 0.0f, "tick");
        // Gives each node a second entry of another kind. It does not touch the counter, so the
        // first frame adds 3 and not 6, but the entry counts below have to be zero for it too.
        node->scheduleUpdate();
    }
    stepFrames(1);
    EXPECT_EQ(fired, 3);

    // Removal with clean-up reaches the whole subtree, not just the node it is called on. The held
    // reference keeps the nodes alive for the checks and for entering again.
    root->removeFromParent();
    for (Node* node : {root, child, grandChild}) {
        EXPECT_FALSE(node->isScheduled("tick"));
        EXPECT_EQ(scheduler()->getEntryCount(node), 0u);
    }
    scene->addChild(root);
    stepFrames(2);
    EXPECT_EQ(fired, 3) << "cleaned-up schedules are gone, not paused";
}

TEST_F(SchedulerTargets, UnscheduleAllLeavesOtherTargetsAlone) {
    Scene* scene = runEmptyScene();
    Node* other = Node::create();
    scene->addChild(other);
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.0f, "a");
    scene->schedule([&](float) { ++fired; }, 0.0f, "b");
    // The same key as on the scene, since keys are separate for each target. Adding 100 instead of
    // 1 lets one number tell who ran: 100 means this timer alone, 102 would mean all three.
    other->schedule([&](float) { fired += 100; }, 0.0f, "a");
    scene->unscheduleAllCallbacks();
    stepFrames(1);
    EXPECT_EQ(fired, 100);
    other->unschedule("a");
    EXPECT_FALSE(other->isScheduled("a"));
}

// Here a callback changes the very entries the scheduler is walking through, including the one
// that is running.
class SchedulerCallbacks : public EngineTest {};

TEST_F(SchedulerCallbacks, CallbackRemovesAndDestroysItsOwnNode) {
    Scene* scene = runEmptyScene();
    bool destroyed = false;
    Node* node = Node::create();
    node->setDestructionCallback([&] { destroyed = true; });
    scene->addChild(node);
    int laterFired = 0;
    // The node pointer is captured by value and does not keep the node alive. Removing the node
    // drops this entry and the scene's reference, so the scheduler has to keep both node and
    // callback alive until the call returns.
    node->schedule(
        [&, node](float) {
            node->removeFromParent();
            // The node stays usable until the callback returns.
            EXPECT_FALSE(node->isRunning());
            EXPECT_FALSE(destroyed);
        },
        0.0f, "self");
    // Second entry of the same node, due later in the same frame. It must be skipped, because the
    // clean-up takes place before its turn.
    node->schedule([&](float) { ++laterFired; }, 0.0f, "later");
    stepFrames(2);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(laterFired, 0);
}

TEST_F(SchedulerCallbacks, CallbackDestroysTheOwnerOfItsNodeAndASibling) {
    Scene* scene = runEmptyScene();
    Node* owner = Node::create();
    Node* worker = Node::create();
    Node* sibling = Node::create();
    owner->addChild(worker);
    owner->addChild(sibling);
    scene->addChild(owner);
    int ownerDestroyed = 0;
    owner->setDestructionCallback([&] { ++ownerDestroyed; });
    int siblingFired = 0;
    // Registered before the sibling's timer, and the test depends on that: the other way round the
    // sibling would fire once before the owner goes. Removing the owner cleans up this worker too,
    // while its callback is still running.
    worker->schedule([&, owner](float) { owner->removeFromParent(); }, 0.0f, "close");
    sibling->schedule([&](float) { ++siblingFired; }, 0.0f, "tick");
    stepFrames(3);
    EXPECT_EQ(ownerDestroyed, 1);
    EXPECT_EQ(siblingFired, 0) << "the sibling was cleaned up before its turn";
}

TEST_F(SchedulerCallbacks, CallbackUnschedulesAndReschedulesItself) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> fired;
    scene->schedule(
        [&](float) {
            fired.push_back("first");
            // This drops the entry whose callback is running, and the next call takes the same key
            // again. The new entry waits for the next frame, so three frames give "first" once and
            // "second" twice.
            scene->unschedule("self");
            scene->schedule([&](float) { fired.push_back("second"); }, 0.0f, "self");
        },
        0.0f, "self");
    stepFrames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(SchedulerCallbacks, UpdateEntryCallsTheNodesUpdate) {
    class Counter : public Node {
      public:
        static Counter* create() { return initAndAutorelease(new Counter()); }
        void update(float dt) override { total += dt; }
        float total = 0.0f;
    };
    Scene* scene = runEmptyScene();
    Counter* counter = Counter::create();
    scene->addChild(counter);
    counter->scheduleUpdate();
    stepFrames(30);
    // 30 frames of 1/60 s make 0.5 s. The tolerance covers the rounding of the float sum.
    EXPECT_NEAR(counter->total, 0.5f, 1e-4f);
    counter->unscheduleUpdate();
    stepFrames(30);
    EXPECT_NEAR(counter->total, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
