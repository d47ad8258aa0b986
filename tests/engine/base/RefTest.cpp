// Reference counting, the release pool, the owning pointer and boxed values.
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/base/ReleasePool.h"
#include "engine/base/Value.h"

namespace engine {
namespace {

class Tracked : public Ref {
  public:
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }

  private:
    int* destroyed_;
};

TEST(Ref, ReleasingTheLastReferenceDestroysTheObject) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(ReleasePool, DrainDropsEachAutoreleasedReferenceOnce) {
    int destroyed = 0;
    auto* kept = new Tracked(&destroyed);
    kept->autorelease();
    kept->retain();
    auto* dropped = new Tracked(&destroyed);
    dropped->autorelease();

    ReleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(ReleasePool, ObjectAutoreleasedDuringDrainWaitsForTheNextDrain) {
    int destroyed = 0;
    class Chained : public Tracked {
      public:
        Chained(int* destroyed, Ref* next) : Tracked(destroyed), next_(next) {}
        ~Chained() override { next_->autorelease(); }

      private:
        Ref* next_;
    };
    auto* second = new Tracked(&destroyed);
    (new Chained(&destroyed, second))->autorelease();

    ReleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(ReleasePool::current().contains(second));
    ReleasePool::current().drain();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, OwnsOneReferenceThroughCopiesAndMoves) {
    int destroyed = 0;
    auto* raw = new Tracked(&destroyed);
    {
        RefPtr<Tracked> first(raw);
        raw->release();  // the pointer is now the only owner
        RefPtr<Tracked> copy = first;
        EXPECT_EQ(raw->getReferenceCount(), 2u);
        RefPtr<Tracked> moved = std::move(copy);
        EXPECT_EQ(raw->getReferenceCount(), 2u);
        EXPECT_FALSE(copy);
        first.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(RefPtr, AdoptTakesOverTheReferenceOfNew) {
    int destroyed = 0;
    {
        const auto adopted = RefPtr<Tracked>::adopt(new Tracked(&destroyed));
        EXPECT_EQ(adopted->getReferenceCount(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(WeakRef, AnswersNullOnceTheObjectIsDestroyed) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    WeakRef<Tracked> weak(object);
    WeakRef<Tracked> copy = weak;
    EXPECT_EQ(weak.get(), object);
    object->release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(WeakRef<Tracked>().get(), nullptr);
}

TEST(Value, CheckedDowncastRejectsOtherKinds) {
    Ref* number = Integer::create(7);
    Ref* text = String::create("a,b{\"}");
    ASSERT_NE(valueCast<Integer>(number), nullptr);
    EXPECT_EQ(valueCast<Integer>(number)->getValue(), 7);
    EXPECT_EQ(valueCast<String>(number), nullptr);
    EXPECT_EQ(valueCast<String>(text)->getValue(), "a,b{\"}");
    EXPECT_EQ(valueCast<Integer>(nullptr), nullptr);
    ReleasePool::current().drain();
}

}  // namespace
}  // namespace engine
