// The item factory: props around an image, and nothing for another type.
#include <gtest/gtest.h>

#include "FormTestFixture.h"
#include "GUI/Item/ItemFactory.h"
#include "engine/ui/ImageView.h"
#include "tests/support/EngineTest.h"

namespace game::test {
namespace {

using ItemFactoryTest = FormTestFixture;

// Creates props through the factory's shared instance and reads back the id, image, type and
// texture names it was given. A second create on the same image shows that empty texture names
// still yield an item and stay empty. The other case passes a type value the factory does not
// accept and expects a null result together with a recorded assert message.
TEST_F(ItemFactoryTest, BuildsAPropAroundTheImageWithTheGivenTextures) {
    auto* image = engine::ui::ImageView::create();
    ItemWidget* item =
        ItemFactory::getInstance()->create(image, GAME_ITEM_TYPE_PROP, 12, "a.png", "b.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getItemID(), 12);
    EXPECT_EQ(item->getImage(), image);
    EXPECT_EQ(item->getItemType(), GAME_ITEM_TYPE_PROP);
    EXPECT_EQ(item->getNormalTexture(), "a.png");
    EXPECT_EQ(item->getTouchTexture(), "b.png");
    EXPECT_EQ(item->getModel(), nullptr);  // the base set-up fills nothing in
    EXPECT_EQ(ItemFactory::getInstance(), ItemFactory::getInstance());

    ItemWidget* plain = ItemFactory::getInstance()->create(image, GAME_ITEM_TYPE_PROP, 1, "", "");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->getNormalTexture().empty());
    EXPECT_TRUE(plain->getTouchTexture().empty());
}

TEST_F(ItemFactoryTest, AnUnknownTypeIsAProgrammerErrorAndBuildsNothing) {
    // Must exist before create is called, so that the assert raised there is captured and its text
    // can be searched below.
    const engine::testing::ScopedAssertCapture asserts;
    auto* image = engine::ui::ImageView::create();
    EXPECT_EQ(ItemFactory::getInstance()->create(image, static_cast<EGameItemType>(1), 3, "", ""),
              nullptr);
    EXPECT_TRUE(asserts.contains("unknown item type"));
}

}  // namespace
}  // namespace game::test
