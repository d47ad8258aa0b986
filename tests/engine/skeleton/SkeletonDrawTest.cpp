// Drawing through the rasteriser: skeleton region attachments (placement, attachment switches,
// tint, a page that does not load) and armature displays (sprite frames and image files).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};

// One bone at (10, 10) showing a 4 x 4 red square, switched to a blue one 10 points to the
// right half-way through "switch".
constexpr const char* SKELETON = R"({
  "bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 10, "y": 10}],
  "slots": [{"name": "s", "bone": "b", "attachment": "red"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "s", "name": "red", "width": 4, "height": 4},
    {"slot": "s", "name": "blue", "x": 10, "width": 4, "height": 4}
  ]}],
  "animations": [{"name": "switch", "duration": 1,
                  "slots": [{"slot": "s", "attachment": [{"time": 0.5, "name": "blue"}]}]}]
})";

// Puts a skeleton, its atlas and its page into a scratch folder and makes that folder the resource
// root, so the tests can use relative names. ArmatureDrawTest builds on the same set-up.
class SkeletonDrawTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A page cached by an earlier test under the same name could hide the file written below,
        // so the cache is emptied first.
        TextureCache::reset();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setResourceRoot(folder_.path());
        folder_.write("skeleton/s/s.json", SKELETON);
        // Both regions are 2 x 2 in the page, red from x 0 and blue from x 2, while the skeleton
        // gives them width and height 4, so they are drawn at twice their size.
        folder_.write("skeleton/s/s.atlas",
                      "page s.png\nregion red 0 0 2 2\nregion blue 2 0 2 2\n");
        // Columns 0 and 1 are red, 2 and 3 blue, in step with the atlas. A failed save is fatal
        // here, and GoogleTest then skips the test body.
        const auto page = testing::makeImage(4, 2, [](int x, int) { return x < 2 ? RED : BLUE; });
        ASSERT_TRUE(page->saveToFile(folder_.file("skeleton/s/s.png")));
    }
    void TearDown() override {
        TextureCache::reset();
        EngineTest::TearDown();
        FileUtils::getInstance()->reset();
    }
    // The clear lets one canvas serve several draws without leftovers, and the identity transform
    // makes a node's coordinates those of the canvas.
    static void drawInto(testing::Canvas& canvas, Node* node) {
        canvas.renderer().clear(Color4B::TRANSPARENT);
        node->visit(canvas.renderer(), AffineTransform::IDENTITY);
    }

    velunor::test::ScratchFolder folder_;
};

TEST_F(SkeletonDrawTest, RegionsDrawAtTheirBonesAndFollowAttachmentKeys) {
    SkeletonAnimation* skeleton =
        SkeletonAnimation::create("skeleton/s/s.json", "skeleton/s/s.atlas");
    ASSERT_NE(skeleton, nullptr);
    testing::Canvas canvas(32, 32);
    drawInto(canvas, skeleton);
    // A 4 x 4 square centred on the bone at (10, 10) covers pixels 8 to 11 on both axes, so 7 and
    // 12 are the first ones outside it.
    EXPECT_EQ(canvas.colorAt(8, 8), RED);
    EXPECT_EQ(canvas.colorAt(11, 11), RED);
    EXPECT_EQ(canvas.colorAt(12, 12), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(7, 8), Color4B::TRANSPARENT);

    skeleton->setAnimation(0, "switch", false);
    skeleton->setPosition(2, 0);
    // Thirty steps of 1/60 s bring the animation to about 0.5 s, the time of the key that switches
    // to blue.
    for (int i = 0; i < 30; ++i) {
        skeleton->update(1.0f / 60.0f);
    }
    drawInto(canvas, skeleton);
    // With the node moved by 2, red would now cover x 10 to 13, so an empty (10, 9) shows that it
    // is gone. Blue is centred at 10 + 10 + 2 = 22 and covers x 20 to 23.
    EXPECT_EQ(canvas.colorAt(10, 9), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(20, 8), BLUE);
    EXPECT_EQ(canvas.colorAt(23, 11), BLUE);
}

TEST_F(SkeletonDrawTest, TheNodeColourAndOpacityTintTheRegions) {
    SkeletonAnimation* skeleton =
        SkeletonAnimation::create("skeleton/s/s.json", "skeleton/s/s.atlas");
    skeleton->setOpacity(0);
    testing::Canvas canvas(32, 32);
    drawInto(canvas, skeleton);
    EXPECT_EQ(canvas.colorAt(10, 10), Color4B::TRANSPARENT);
    // Opacity goes back to full before the tint is set; black then takes the red channel to 0 and
    // leaves alpha at 255.
    skeleton->setOpacity(255);
    skeleton->setColor(Color3B(0, 0, 0));
    drawInto(canvas, skeleton);
    EXPECT_EQ(canvas.colorAt(10, 10), Color4B(0, 0, 0, 255));
}

TEST_F(SkeletonDrawTest, AMissingPageLogsOnceAndDrawsNothing) {
    // SetUp has already written the page, so it is removed before the skeleton is created; the
    // skeleton and atlas files stay.
    std::filesystem::remove(folder_.file("skeleton/s/s.png"));
    SkeletonAnimation* skeleton =
        SkeletonAnimation::create("skeleton/s/s.json", "skeleton/s/s.atlas");
    testing::Canvas canvas(32, 32);
    drawInto(canvas, skeleton);
    // The second draw would add a second warning if the failed page were reported on each draw;
    // the count of 1 below rules that out.
    drawInto(canvas, skeleton);
    EXPECT_EQ(canvas.colorAt(10, 10), Color4B::TRANSPARENT);
    EXPECT_EQ(log().count("s.png", LogLevel::Warning), 1u);
    expectLogProblem("s.png");
}

// A bone at (10, 10) showing a 4 x 4 sprite frame, and a child bone 10 points up showing an
// image file; "hide" turns the first display off.
constexpr const char* ARMATURE = R"({
  "armatures": [{"name": "Box",
    "bones": [{"name": "lid", "x": 10, "y": 10, "displays": ["lid_frame"]},
              {"name": "cat", "parent": "lid", "y": 10, "z": -1, "displays": ["cat.png"]}],
    "movements": [{"name": "hide", "duration": 2,
                   "bones": [{"bone": "lid", "frames": [{"frame": 0, "display": -1}]}]}]}]
})";

class ArmatureDrawTest : public SkeletonDrawTest {
  protected:
    // The base SetUp has to come first: it sets the resource root under which "Box.json" and
    // "cat.png" are then written and looked up.
    void SetUp() override {
        SkeletonDrawTest::SetUp();
        SpriteFrameCache::reset();
        ArmatureDataManager::getInstance()->reset();
        folder_.write("Box.json", ARMATURE);
        ArmatureDataManager::getInstance()->addArmatureFileInfo("Box.json");
        ASSERT_TRUE(testing::makeImage(2, 2, [](int, int) {
                        return BLUE;
                    })->saveToFile(folder_.file("cat.png")));
        // The frame covers the whole texture and is registered under the name that the display of
        // bone "lid" uses; the display "cat.png" comes from the image file instead.
        texture_ = testing::makeTexture(4, 4, [](int, int) { return RED; });
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(texture_.get(), Rect(0, 0, 4, 4)), "lid_frame");
    }
    void TearDown() override {
        ArmatureDataManager::getInstance()->reset();
        SpriteFrameCache::reset();
        SkeletonDrawTest::TearDown();
    }

    RefPtr<Texture2D> texture_;
};

TEST_F(ArmatureDrawTest, BonesShowSpriteFramesOrImagesAndHiddenDisplaysDrawNothing) {
    Armature* armature = Armature::create("Box");
    ASSERT_NE(armature, nullptr);
    testing::Canvas canvas(32, 32);
    drawInto(canvas, armature);
    EXPECT_EQ(canvas.colorAt(8, 8), RED);
    EXPECT_EQ(canvas.colorAt(11, 11), RED);
    EXPECT_EQ(canvas.colorAt(12, 12), Color4B::TRANSPARENT);
    // The child bone lies at (10, 10 + 10), so its 2 x 2 image covers x 9 to 10 and y 19 to 20,
    // clear of the lid's rows 8 to 11.
    EXPECT_EQ(canvas.colorAt(9, 19), BLUE) << "the image of the child bone, 2 x 2 at (10, 20)";
    EXPECT_EQ(canvas.colorAt(10, 20), BLUE);
    EXPECT_EQ(canvas.colorAt(11, 21), Color4B::TRANSPARENT);

    // Frame 0 of "hide" gives the lid display -1, so a single update is enough. The child bone
    // still draws at (10, 20): an absent display on the parent neither hides nor moves it.
    armature->getAnimation()->play("hide");
    armature->update(1.0f / 60.0f);
    drawInto(canvas, armature);
    EXPECT_EQ(canvas.colorAt(10, 10), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(10, 20), BLUE);
}

}  // namespace
}  // namespace engine
