// The form registry: slots over a form's life, the window id bounds, and the empty factory.
#include <gtest/gtest.h>

#include "FormTestFixture.h"
#include "GUI/Base/UIFactory.h"
#include "GUI/Base/UIManager.h"
#include "engine/base/Ref.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using UIManagerTest = FormTestFixture;

// Checks the registry that maps each window id to at most one living form. Forms enter their slot
// when they are created and leave it when they are destroyed, while createForm and releaseForm are
// also called directly with ids of the test's choice. A release names both the id and the form,
// and it empties the slot only if that form is the one stored there. The registry does not keep
// forms alive, so the tests control lifetime through RefPtr, the scene and the release pool.
TEST_F(UIManagerTest, AFreshRegistryHasEverySlotEmpty) {
    // The registry is one instance for the whole process, so it is destroyed first to get one
    // without traces of earlier forms.
    UIManager::destroyInstanceForTests();
    UIManager* registry = UIManager::getInstance();
    for (int id = 0; id < WINDOW_ID_COUNT; ++id) {
        EXPECT_EQ(registry->findForm(static_cast<WINDOW_ID>(id)), nullptr) << id;
    }
    EXPECT_EQ(UIManager::getInstance(), registry);
}

TEST_F(UIManagerTest, AFormFillsItsSlotWhileItLives) {
    UIManager* registry = UIManager::getInstance();
    engine::RefPtr<TestForm> guide(TestForm::create(WINDOW_ID_GUIDE, false));
    EXPECT_EQ(registry->findForm(WINDOW_ID_GUIDE), guide.get());
    scene()->addChild(guide.get());
    stepFrames(1);
    EXPECT_EQ(registry->findForm(WINDOW_ID_GUIDE), guide.get());

    guide->removeFromParent();
    EXPECT_EQ(registry->findForm(WINDOW_ID_GUIDE), guide.get()) << "held elsewhere, still alive";
    // The scene has let go of the form and a frame has passed since it was created, so this is the
    // last reference and the slot must empty at once.
    guide = nullptr;
    EXPECT_EQ(registry->findForm(WINDOW_ID_GUIDE), nullptr);
}

TEST_F(UIManagerTest, TheLastOfTwoFormsOfOneIdHoldsTheSlotAndOnlyItsDeathEmptiesIt) {
    UIManager* registry = UIManager::getInstance();
    // Both orders of death are tried, since only the one in which the older form dies first can
    // wrongly empty the slot of the newer.
    for (bool firstDiesFirst : {true, false}) {
        SCOPED_TRACE(firstDiesFirst);
        engine::RefPtr<TestForm> first(TestForm::create(WINDOW_ID_HALL));
        engine::RefPtr<TestForm> second(TestForm::create(WINDOW_ID_HALL));
        // Takes away the references held by the pool, so that setting a RefPtr to null below
        // destroys the form on that very line.
        engine::ReleasePool::current().drain();
        EXPECT_EQ(registry->findForm(WINDOW_ID_HALL), second.get());
        if (firstDiesFirst) {
            // The old scene's screen goes while the new scene's one lives on.
            first = nullptr;
            // The dying form has the same id as the living one. Releasing by id alone would lose
            // the second form here.
            EXPECT_EQ(registry->findForm(WINDOW_ID_HALL), second.get());
            second = nullptr;
        } else {
            second = nullptr;
            EXPECT_EQ(registry->findForm(WINDOW_ID_HALL), nullptr)
                << "the older one is not put back";
            first = nullptr;
        }
        EXPECT_EQ(registry->findForm(WINDOW_ID_HALL), nullptr);
    }
}

TEST_F(UIManagerTest, IdsWithoutASlotFindAndStoreNothing) {
    UIManager* registry = UIManager::getInstance();
    engine::RefPtr<TestForm> form(TestForm::create(WINDOW_ID_HOME));
    struct Case {
        int id;
        bool logged;
    };
    // Valid ids run from 0 to 53, so 54 is the first one past the end. -1 is turned down like the
    // others but without a log entry.
    for (const Case& c : {Case{-1, false}, Case{-2, true}, Case{-100, true}, Case{54, true},
                          Case{55, true}, Case{1000, true}}) {
        log_.clear();
        const auto id = static_cast<WINDOW_ID>(c.id);
        EXPECT_EQ(registry->createForm(id, form.get()), nullptr) << c.id;
        EXPECT_EQ(registry->findForm(id), nullptr) << c.id;
        registry->releaseForm(id, form.get());
        // One problem each for createForm, findForm and releaseForm makes three.
        EXPECT_EQ(log_.problemCount(), c.logged ? 3u : 0u) << c.id;
        if (c.logged) {
            EXPECT_TRUE(log_.contains("window id " + std::to_string(c.id) + " is outside 0..53"));
        }
    }
    log_.clear();
    // Nothing next to the slots was touched.
    EXPECT_EQ(registry->findForm(WINDOW_ID_LOADING), nullptr);
    EXPECT_EQ(registry->findForm(WINDOW_ID_LOGIN_REWARD), nullptr);
    EXPECT_EQ(registry->findForm(WINDOW_ID_HOME), form.get());
}

TEST_F(UIManagerTest, CreateFormStoresAndAnswersTheForm) {
    UIManager* registry = UIManager::getInstance();
    engine::RefPtr<TestForm> form(TestForm::create(WINDOW_ID_HOME));
    // The form now stands in two slots: WINDOW_ID_HOME from its creation and this one from the
    // direct call.
    EXPECT_EQ(registry->createForm(WINDOW_ID_LOGIN_REWARD, form.get()), form.get());
    EXPECT_EQ(registry->findForm(WINDOW_ID_LOGIN_REWARD), form.get());
    // Has the same id as form and so takes over the WINDOW_ID_HOME slot, while form keeps the
    // other one.
    engine::RefPtr<TestForm> other(TestForm::create(WINDOW_ID_HOME));
    engine::ReleasePool::current().drain();
    registry->releaseForm(WINDOW_ID_LOGIN_REWARD, other.get());
    EXPECT_EQ(registry->findForm(WINDOW_ID_LOGIN_REWARD), form.get()) << "another form's release";
    registry->releaseForm(WINDOW_ID_LOGIN_REWARD, form.get());
    EXPECT_EQ(registry->findForm(WINDOW_ID_LOGIN_REWARD), nullptr);
    EXPECT_EQ(registry->findForm(WINDOW_ID_HOME), other.get());
    other = nullptr;
    // The older form is still alive at this point, but it lost this slot when the newer one came
    // and does not return to it.
    EXPECT_EQ(registry->findForm(WINDOW_ID_HOME), nullptr) << "the slot held the newer form";
}

TEST_F(UIManagerTest, TheFactoryIsOneInstance) {
    EXPECT_EQ(UIFactory::getInstance(), UIFactory::getInstance());
    // Destroyed here so that the instance does not live on into later tests.
    UIFactory::destroyInstanceForTests();
}

}  // namespace
}  // namespace game::test
