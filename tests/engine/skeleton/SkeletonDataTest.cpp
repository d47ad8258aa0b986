// Reading skeletons and atlases: the setup pose, skins, scaling, and bad content.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSkeleton.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {
namespace {

// The atlas is parsed first because attachments look up their regions in it. The local pointer
// ends with this function, while tests go on to read regions through the returned data, so that
// data has to keep them alive.
std::shared_ptr<const SkeletonData> loadTestSkeleton(float scale = 1.0f) {
    auto atlas = TextureAtlas::parse(test::TEST_ATLAS, "skeleton/test/test.atlas");
    return SkeletonData::parse(test::TEST_SKELETON, atlas, scale, "skeleton/test/test.json");
}

TEST(TextureAtlas, ReadsPagesRelativeToTheAtlasAndRegionsInOrder) {
    ScopedLogCapture log;
    auto atlas = TextureAtlas::parse(test::TEST_ATLAS, "skeleton/test/test.atlas");
    ASSERT_EQ(atlas->getPages().size(), 2u);
    // The page's path is built from the folder of the name passed to parse(), which is why that
    // name must be the atlas's real relative path.
    EXPECT_EQ(atlas->getPages()[1], "skeleton/test/extra.png");
    ASSERT_EQ(atlas->getRegions().size(), 4u);
    const AtlasRegion* hat = atlas->findRegion("hat");
    ASSERT_NE(hat, nullptr);
    // An index into getPages(), so the hat lies on extra.png.
    EXPECT_EQ(hat->page, 1);
    EXPECT_EQ(hat->x, 12);
    EXPECT_EQ(hat->width, 20);
    EXPECT_EQ(hat->height, 10);
    EXPECT_EQ(atlas->findRegion("nose"), nullptr);
    EXPECT_EQ(log.problemCount(), 0u);
}

TEST(TextureAtlas, BadLinesAreSkippedWithOneLineEach) {
    ScopedLogCapture log;
    // Five of the seven lines are bad: a region before any page, one with too few numbers, a
    // misspelt keyword, a repeated name and a negative width. Only the page and the first "ok"
    // remain.
    auto atlas = TextureAtlas::parse(
        "region early 0 0 1 1\r\npage p.png\r\nregion ok 0 0 4 4\r\nregion short 1 2\r\n"
        "regoin typo 0 0 1 1\r\nregion ok 5 5 1 1\r\nregion neg 0 0 -1 3\r\n",
        "a.atlas");
    ASSERT_EQ(atlas->getRegions().size(), 1u);
    // The lines end in a carriage return and a newline, and an exact match shows that the carriage
    // return does not become part of the name.
    EXPECT_EQ(atlas->getPages()[0], "p.png");
    EXPECT_EQ(log.problemCount(), 5u);
    EXPECT_EQ(log.count("\"a.atlas\": line 1: region \"early\" comes before any page"), 1u);
    EXPECT_EQ(log.count("line 5: unknown entry \"regoin\""), 1u);
}

TEST(SkeletonData, ReadsBonesSlotsSkinsEventsAndAnimations) {
    ScopedLogCapture log;
    auto data = loadTestSkeleton();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(log.problemCount(), 0u);
    ASSERT_EQ(data->getBones().size(), 3u);
    // Parents are indices into the same list, and a parent comes before its children.
    EXPECT_EQ(data->getBones()[2].parent, 1);
    EXPECT_EQ(data->getSlots()[1].color, Color4B(255, 0, 0, 128));
    EXPECT_EQ(data->getSlots()[2].attachment, "");
    EXPECT_EQ(data->getSlots()[2].color, Color4B(0, 255, 0, 255));
    ASSERT_NE(data->getDefaultSkin(), nullptr);
    // Attachments are found by slot index and name together.
    const RegionAttachment* arm = data->getDefaultSkin()->findAttachment(1, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->width, 10.0f) << "the size defaults to the region's";
    EXPECT_EQ(arm->height, 30.0f);
    // The attachment is still called "arm" in this skin but shows another region. The name is the
    // key that stays the same across skins, and the region is what changes.
    EXPECT_EQ(data->findSkin("red")->findAttachment(1, "arm")->region->name, "arm_red");

    const AnimationData* wave = data->findAnimation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->duration, 1.0f);
    ASSERT_EQ(wave->events.size(), 2u);
    EXPECT_EQ(wave->events[0].time, 0.0f) << "events are sorted by time";
    EXPECT_EQ(wave->events[1].intValue, 7);
    EXPECT_EQ(wave->events[1].stringValue, "left") << "values default to the event's";
    EXPECT_EQ(data->findAnimation("walk")->duration, 0.5f) << "no duration: the last key";
    EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST(SkeletonData, EventIntegersKeepEveryDigit) {
    ScopedLogCapture log;
    // No atlas is needed, since this skeleton has no attachments. The first key leaves out "int"
    // and takes the event's value; the second overrides it with the smallest 32-bit integer.
    auto data = SkeletonData::parse(
        R"({"events": [{"name": "e", "int": 16777217}],
            "animations": [{"name": "x", "events": [{"time": 0, "name": "e"},
                                                     {"time": 0, "name": "e", "int": -2147483648}]}]})",
        nullptr, 1.0f, "ints.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(log.problemCount(), 0u);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Reading it through a float
    // would give 16777216.
    EXPECT_EQ(data->getEvents()[0].intValue, 16777217);
    const AnimationData* animation = data->findAnimation("x");
    ASSERT_EQ(animation->events.size(), 2u);
    EXPECT_EQ(animation->events[0].intValue, 16777217) << "the event's own value";
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(animation->events[1].intValue, -2147483647 - 1);
}

TEST(SkeletonData, ScaleMultipliesLengthsButNotAnglesOrScales) {
    auto data = loadTestSkeleton(0.5f);
    ASSERT_NE(data, nullptr);
    // At scale 0.5 the bone's x of 20 becomes 10, while its rotation stays at 90 degrees.
    EXPECT_EQ(data->getBones()[2].x, 10.0f);
    EXPECT_EQ(data->getBones()[2].rotation, 90.0f);
    const RegionAttachment* arm = data->getDefaultSkin()->findAttachment(1, "arm");
    EXPECT_EQ(arm->width, 5.0f);
    // Offsets shrink like sizes: 15 becomes 7.5.
    EXPECT_EQ(arm->y, 7.5f);
    // Animation keys have to follow the same rule as the setup pose, or a scaled skeleton would
    // move too far: the translation of 10 becomes 5, but the scale factor 2 stays 2.
    EXPECT_EQ(data->findAnimation("walk")->bones[0].translate[1].x, 5.0f);
    EXPECT_EQ(data->findAnimation("walk")->bones[0].scale[1].x, 2.0f);
}

TEST(SkeletonData, NestingDeeperThanAnySkeletonIsNotJson) {
    ScopedLogCapture log;
    // An unclosed run of brackets, so the depth limit has to act before the end of the text is
    // reached.
    const std::string deep = "{\"bones\": " + std::string(200000, '[');
    EXPECT_EQ(SkeletonData::parse(deep, nullptr, 1.0f, "deep.json"), nullptr);
    EXPECT_EQ(log.count("\"deep.json\": not JSON (nested more than 64 levels deep)"), 1u);
    EXPECT_EQ(log.problemCount(), 1u);
    log.clear();
}

TEST(SkeletonData, BadContentGivesNullOrSkipsTheEntryWithOneLine) {
    struct Case {
        const char* json;
        bool loads;
        const char* logged;
    };
    // Loading fails only if the text is not JSON or its top level is not an object. In the other
    // rows the bad entry, field or section is dropped with one line and the data still loads. The
    // value 3e10 is whole but above 2147483647, so it is refused with the same message as 1.5.
    const Case cases[] = {
        {"{\"bones\": [", false, "\"bad.json\": not JSON"},
        {"[1, 2]", false, "\"bad.json\": the top level is not an object"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", true,
         "bone \"a\": parent \"b\" is not a bone listed before it"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", true,
         "slot \"s\": unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": [{"slot": "s", "name": "gone"}]}]})",
         true, "the atlas has no region \"gone\""},
        {R"({"animations": [{"name": "x", "events": [{"time": 1, "name": "nope"}]}]})", true,
         "unknown event \"nope\""},
        {R"({"bones": [{"name": "a", "x": "left"}]})", true, "bone 0: \"x\" is not a number"},
        {R"({"bones": {"name": "a"}})", true, "\"bones\" is not an array"},
        {R"({"bones": [{"name": "a", "rotaion": 3}]})", true,
         "bone \"a\": unknown field \"rotaion\""},
        // Sections may come in any order: the bones are read first.
        {R"({"animations": [{"name": "w", "bones": [{"bone": "a"}, {"bone": "b"}]}],
             "bones": [{"name": "a"}]})",
         true, "animation \"w\": unknown bone \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         true, "slot \"s\": colour \"red\" is not #RRGGBB or #RRGGBBAA"},
        {R"({"events": [{"name": "e", "int": 1.5}]})", true, "event 0: \"int\" is not an integer"},
        {R"({"events": [{"name": "e"}],
             "animations": [{"name": "x", "events": [{"time": 0, "name": "e", "int": 3e10}]}]})",
         true, "animation \"x\" events: \"int\" is not an integer"},
    };
    auto atlas = TextureAtlas::parse(test::TEST_ATLAS, "t.atlas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so the counts below start from zero.
        ScopedLogCapture log;
        auto data = SkeletonData::parse(c.json, atlas, 1.0f, "bad.json");
        EXPECT_EQ(data != nullptr, c.loads);
        // One mistake gives one line, so a dropped entry must not cause follow-up messages.
        EXPECT_EQ(log.problemCount(), 1u);
        EXPECT_EQ(log.count(c.logged), 1u);
    }
}

TEST(Skeleton, SetupPoseWorldTransformsAndSkins) {
    Skeleton skeleton(loadTestSkeleton());
    // The arm sits at (20, 70) in skeleton space, turned a quarter counter-clockwise.
    const AffineTransform& arm = skeleton.getBones()[2].world;
    const Vec2 origin = arm.apply(Vec2(0, 0));
    // The point (10, 0) turned by 90 degrees is (0, 10); added to the origin (20, 70) it gives
    // (20, 80). A clockwise turn would give y 60.
    const Vec2 tip = arm.apply(Vec2(10, 0));
    EXPECT_NEAR(origin.x, 20.0f, 1e-4f);
    EXPECT_NEAR(origin.y, 70.0f, 1e-4f);
    EXPECT_NEAR(tip.x, 20.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 80.0f, 1e-4f);

    EXPECT_EQ(skeleton.getSlots()[1].attachment->regionName, "arm");
    // This slot's attachment name is empty in the setup pose, which gives a null pointer, so code
    // that walks the slots has to check for it.
    EXPECT_EQ(skeleton.getSlots()[2].attachment, nullptr);
    EXPECT_TRUE(skeleton.setSkin("red"));
    // The slots are read only after this call, which sets their attachments again from the setup
    // names, now looked up in the red skin.
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.getSlots()[1].attachment->regionName, "arm_red");
    EXPECT_EQ(skeleton.getSlots()[0].attachment->regionName, "body") << "falls back to default";
    EXPECT_FALSE(skeleton.setSkin("blue"));
    EXPECT_EQ(skeleton.getSkinName(), "red");
}

}  // namespace
}  // namespace engine
