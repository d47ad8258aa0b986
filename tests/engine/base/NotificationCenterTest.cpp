// The notification centre: order, payloads, and posts whose handlers change the observer list or
// destroy the objects that observe.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/base/ReleasePool.h"
#include "engine/base/Value.h"

namespace engine {
namespace {

// An observing object that counts its destruction and, like a screen, may stop observing in its
// destructor.
class Observer : public Ref {
  public:
    Observer(int* destroyed, bool removesItself) : destroyed_(destroyed), removes_(removesItself) {}
    ~Observer() override {
        if (removes_) {
            // This can run in the middle of a post, when a handler drops the last reference to the
            // observer, so the centre has to bear a removal at that point.
            NotificationCenter::getInstance()->removeAllObservers(this);
        }
        ++*destroyed_;
    }

  private:
    // Points at the counter of the fixture, which has to outlive the observer.
    int* destroyed_;
    bool removes_;
};

// Owns its observers the way a screen owns its widgets.
class Owner : public Ref {
  public:
    // Destroying the owner drops these references, which destroys each observer that nobody else
    // holds.
    std::vector<RefPtr<Observer>> parts;
};

class NotificationCenterTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The centre is shared by all tests and its handlers capture locals of the finished one by
        // reference, so none may stay. The drain then frees payloads still waiting in the pool.
        centre->reset();
        ReleasePool::current().drain();
    }
    // A fresh observer owned by the test; released by the test or by its owner.
    Observer* make(bool removesItself = true) { return new Observer(&destroyed, removesItself); }
    // A fresh observer whose only owner is the returned pointer.
    RefPtr<Observer> held() { return RefPtr<Observer>::adopt(make()); }

    NotificationCenter* centre = NotificationCenter::getInstance();
    int destroyed = 0;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrder) {
    // Registered below as b before a, so the result shows the order of registration and not that
    // of creation.
    const RefPtr<Observer> a = held(), b = held(), c = held();
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b"); }, "open");
    centre->addObserver(
        a.get(), [&](Ref*) { calls.push_back("a"); }, "open");
    centre->addObserver(
        c.get(), [&](Ref*) { calls.push_back("c"); }, "close");
    centre->post("open");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    centre->post("nobody listens");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NotificationCenterTest, RemovingManyTargetsKeepsTheRestInRegistrationOrder) {
    // Removals leave entries behind until the list is compacted; order and look-ups hold
    // across a compaction.
    std::vector<RefPtr<Observer>> targets;
    for (int i = 0; i < 10; ++i) {
        targets.push_back(held());
        centre->addObserver(
            targets.back().get(), [this, i](Ref*) { calls.push_back(std::to_string(i)); }, "open");
        centre->addObserver(
            targets.back().get(), [](Ref*) {}, "close");
    }
    // Each of the ten targets has two entries. Six targets go with 12 of the 20, and the single
    // removal below makes it 13, so most of the list is dead when the post walks it.
    for (const int i : {0, 2, 3, 5, 6, 8}) {
        centre->removeAllObservers(targets[i].get());
    }
    // Only the "close" entry of target 9 goes; it must still hear "open".
    centre->removeObserver(targets[9].get(), "close");
    centre->post("open");
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "4", "7", "9"}));
    EXPECT_FALSE(centre->hasObserver(targets[0].get(), "open"));
    EXPECT_TRUE(centre->hasObserver(targets[9].get(), "open"));
    EXPECT_FALSE(centre->hasObserver(targets[9].get(), "close"));
    EXPECT_TRUE(centre->hasObserver(targets[7].get(), "close"));

    // Added again, a removed target comes last.
    calls.clear();
    centre->addObserver(
        targets[0].get(), [this](Ref*) { calls.push_back("0"); }, "open");
    centre->post("open");
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "4", "7", "9", "0"}));
}

TEST_F(NotificationCenterTest, PayloadsArriveAsBoxedValuesAndNullWhenNoneIsGiven) {
    const RefPtr<Observer> o = held();
    // Plain pointers are enough: the created values belong to the release pool, which is not
    // drained before tear-down.
    std::vector<Ref*> seen;
    centre->addObserver(
        o.get(), [&](Ref* payload) { seen.push_back(payload); }, "coins");
    centre->post("coins", Integer::create(12));
    centre->post("coins", String::create("gold"));
    centre->post("coins");
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_NE(valueCast<Integer>(seen[0]), nullptr);
    EXPECT_EQ(valueCast<Integer>(seen[0])->getValue(), 12);
    // A cast to the wrong boxed type gives null, so a handler can tell payload types apart.
    EXPECT_EQ(valueCast<String>(seen[0]), nullptr);
    ASSERT_NE(valueCast<String>(seen[1]), nullptr);
    EXPECT_EQ(valueCast<String>(seen[1])->getValue(), "gold");
    EXPECT_EQ(seen[2], nullptr);
}

TEST_F(NotificationCenterTest, PayloadStaysAliveForEveryObserverOfThePost) {
    const RefPtr<Observer> first = held(), second = held();
    Integer* payload = Integer::create(7);
    // The created value is held by the pool; retain and drain move it to a single reference owned
    // by the test. The first handler gives that one up, so the second can read 7 only if the post
    // holds a reference of its own.
    payload->retain();
    ReleasePool::current().drain();  // the test holds the only reference now
    centre->addObserver(
        first.get(), [&](Ref* p) { p->release(); }, "drop");
    int read = 0;
    centre->addObserver(
        second.get(), [&](Ref* p) { read = valueCast<Integer>(p)->getValue(); }, "drop");
    centre->post("drop", payload);
    EXPECT_EQ(read, 7);
}

TEST_F(NotificationCenterTest, HandlerRemovingALaterObserverAndAddingANewOne) {
    const RefPtr<Observer> a = held(), b = held(), c = held();
    centre->addObserver(
        a.get(),
        [&](Ref*) {
            calls.push_back("a");
            // Observer b is next in line, yet its removal counts at once. Observer c, added in the
            // same handler, has to wait for the next post.
            centre->removeObserver(b.get(), "step");
            centre->addObserver(
                c.get(), [&](Ref*) { calls.push_back("c"); }, "step");
        },
        "step");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b"); }, "step");
    centre->post("step");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    // On this post the handler adds the pair of c again. That replaces the handler in place, so c
    // still runs, once.
    centre->post("step");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedAndAddedAgainDuringAPostWaitsForTheNextPost) {
    const RefPtr<Observer> a = held(), b = held();
    bool swapped = false;
    centre->addObserver(
        a.get(),
        [&](Ref*) {
            // The exchange returns the old flag, so only the first post swaps the handler of b;
            // later ones leave it alone.
            if (std::exchange(swapped, true)) {
                return;
            }
            centre->removeAllObservers(b.get());
            centre->addObserver(
                b.get(), [&](Ref*) { calls.push_back("b2"); }, "step");
        },
        "step");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b1"); }, "step");
    centre->post("step");
    // The removed "b1" no longer runs and the new "b2" does not run yet, so the first post reaches
    // neither.
    EXPECT_TRUE(calls.empty());
    centre->post("step");
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

// The garment screens switch the screen from a handler: the owner of the observing object, and
// with it later observers, go away in the middle of the post.
TEST_F(NotificationCenterTest, HandlerDestroyingItsOwnTargetsOwner) {
    struct Case {
        const char* what;
        bool observersRemoveThemselves;
    };
    for (Case c : {Case{"observers remove themselves when destroyed", true},
                   Case{"observers never remove themselves", false}}) {
        SCOPED_TRACE(c.what);
        // The bystander of the previous round has been counted too, so each case starts again from
        // zero.
        destroyed = 0;
        calls.clear();
        auto* owner = new Owner;
        Observer* first = make(c.observersRemoveThemselves);
        Observer* second = make(c.observersRemoveThemselves);
        // The owner takes its own references here. The two releases after it drop those of the
        // test, which leaves the owner as the only holder of both parts.
        owner->parts = {first, second};
        first->release();
        second->release();
        // Has no tie to the owner, and shows that the post goes on past the destroyed targets.
        RefPtr<Observer> bystander = held();

        centre->addObserver(
            first,
            [&, first, owner](Ref* payload) {
                owner->release();  // the screen goes: both parts lose their owner
                // The running target is still alive until this handler returns.
                EXPECT_EQ(destroyed, 1);
                // The owner has let go of it, so this reference is the one the post holds on the
                // running target; the one destruction counted above is that of the second part.
                EXPECT_GT(first->getReferenceCount(), 0u);
                calls.push_back(valueCast<String>(payload)->getValue());
            },
            "switch");
        centre->addObserver(
            second, [&](Ref*) { calls.push_back("second"); }, "switch");
        centre->addObserver(
            bystander.get(), [&](Ref*) { calls.push_back("bystander"); }, "switch");
        centre->post("switch", String::create("first"));

        // The post has let go of the first part by now, so both are gone, and the second never ran
        // although it was registered when the post began.
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "bystander"}));
        EXPECT_TRUE(centre->hasObserver(bystander.get(), "switch"));
        calls.clear();
        // Entries of destroyed targets must not be called, even in the case where neither observer
        // took itself off the list.
        centre->post("switch", String::create("again"));
        EXPECT_EQ(calls, (std::vector<std::string>{"bystander"}));
        centre->removeAllObservers(bystander.get());
        bystander.reset();
        ReleasePool::current().drain();
    }
}

TEST_F(NotificationCenterTest, HandlerRemovingItselfAndReplacingItsHandlerWhileRunning) {
    const RefPtr<Observer> o = held();
    std::string captured = "kept alive while it runs";
    centre->addObserver(
        o.get(),
        [&, captured](Ref*) {
            // Replaces the handler that is running. The copy of the string lives inside that
            // handler, so both reads below hold only if the centre keeps it alive until it
            // returns.
            centre->addObserver(
                o.get(), [&](Ref*) { calls.push_back("new"); }, "x");
            calls.push_back(captured);
            centre->removeObserver(o.get(), "x");
            calls.push_back(captured);
        },
        "x");
    centre->post("x");
    // The replacement never runs: it was removed again before the post could reach it.
    EXPECT_EQ(calls, (std::vector<std::string>{captured, captured}));
    EXPECT_FALSE(centre->hasObserver(o.get(), "x"));
}

TEST_F(NotificationCenterTest, AddingThePairAgainReplacesTheHandlerInPlace) {
    const RefPtr<Observer> a = held(), b = held();
    centre->addObserver(
        a.get(), [&](Ref*) { calls.push_back("a1"); }, "n");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b"); }, "n");
    // The same target and name again make no second entry: "a1" is gone and "a2" keeps the place
    // ahead of b.
    centre->addObserver(
        a.get(), [&](Ref*) { calls.push_back("a2"); }, "n");
    centre->post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(NotificationCenterTest, RemovalIsByTargetAndName) {
    const RefPtr<Observer> a = held(), b = held();
    centre->addObserver(
        a.get(), [&](Ref*) { calls.push_back("a open"); }, "open");
    centre->addObserver(
        a.get(), [&](Ref*) { calls.push_back("a close"); }, "close");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b open"); }, "open");
    // Takes one pair only: the "close" entry of a and the "open" entry of b remain.
    centre->removeObserver(a.get(), "open");
    centre->post("open");
    centre->post("close");
    EXPECT_EQ(calls, (std::vector<std::string>{"b open", "a close"}));
    calls.clear();
    // Without a name, everything the target observes goes, so "close" now reaches nobody.
    centre->removeAllObservers(a.get());
    centre->post("open");
    centre->post("close");
    EXPECT_EQ(calls, (std::vector<std::string>{"b open"}));
}

TEST_F(NotificationCenterTest, NestedPostFromAHandlerIsDeliveredAtOnce) {
    const RefPtr<Observer> a = held(), b = held();
    centre->addObserver(
        a.get(),
        [&](Ref*) {
            calls.push_back("outer");
            // Delivery is synchronous, not queued: the inner observer has run by the time this
            // call returns, so its line falls between the two outer ones.
            centre->post("inner");
            calls.push_back("outer done");
        },
        "outer");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("inner"); }, "inner");
    centre->post("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer done"}));
}

TEST_F(NotificationCenterTest, ResetDuringAPostStopsTheRestOfIt) {
    const RefPtr<Observer> a = held(), b = held();
    // Empties the list while the post is walking it, from a handler that is itself on that list;
    // the post must neither go on to b nor touch dropped entries.
    centre->addObserver(
        a.get(), [&](Ref*) { centre->reset(); }, "n");
    centre->addObserver(
        b.get(), [&](Ref*) { calls.push_back("b"); }, "n");
    centre->post("n");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(centre->hasObserver(b.get(), "n"));
}

}  // namespace
}  // namespace engine
