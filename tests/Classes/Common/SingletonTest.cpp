// The singleton template: one lazily created instance per class, over either base.
#include <gtest/gtest.h>

#include "Common/Singleton.h"

namespace {

// Passing the class itself as template argument gives it an instance of its own.
class PlainService : public vexo::Singleton<PlainService> {
  public:
    int value = 7;
};

// The second argument makes the instance a reference-counted engine object.
class CountedService : public vexo::Singleton<CountedService, engine::Ref> {
  public:
    int value = 3;
};

TEST(Singleton, FirstUseCreatesOneInstanceThatStays) {
    PlainService* first = PlainService::getInstance();
    first->value = 11;
    EXPECT_EQ(PlainService::getInstance(), first);
    EXPECT_EQ(PlainService::getInstance()->value, 11);
    // The next getInstance() builds a new object, so value goes from 11 back to its initial 7.
    PlainService::destroyInstanceForTests();
    EXPECT_EQ(PlainService::getInstance()->value, 7);
    PlainService::destroyInstanceForTests();
}

TEST(Singleton, EngineObjectInstanceKeepsItsFirstReference) {
    CountedService* service = CountedService::getInstance();
    EXPECT_EQ(service->getReferenceCount(), 1u);
    EXPECT_EQ(CountedService::getInstance(), service);
    // getInstance() adds no reference, so a caller has none to release.
    EXPECT_EQ(service->getReferenceCount(), 1u);
    CountedService::destroyInstanceForTests();
}

}  // namespace
