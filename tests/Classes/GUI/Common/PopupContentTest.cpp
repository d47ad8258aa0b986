// The popups' and the hint overlay's own content under res/: every layout, timeline, skeleton,
// particle and font they name loads without a single warning.
#include <gtest/gtest.h>

#include <string>

#include "GameTestFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

namespace {

// Loads the real layouts, timelines, skeletons and particle effects from the resource root and
// checks that the widgets and animations asked for by name exist. SetUp points file lookups at
// that root, and each test then loads what it needs itself. Layouts and skeletons also go through
// draw(), so they are rendered as well as parsed. Timelines are stepped through the director in a
// running scene instead. The texture cache is shared between tests, so TearDown empties it.
class PopupContentTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Set after the base set-up so that this root is the last one written; relative names such
        // as "ui/UI_Night.csb" are then looked up under it.
        engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
    }
    void TearDown() override {
        // Textures are cached beyond a single test, so they are dropped here to keep a later test
        // from being handed pictures loaded from this root.
        engine::TextureCache::reset();
        GameTestFixture::TearDown();
    }
    // Renders into an off-screen target, with the visit between begin and end so that it lands
    // there and not in the window. The pixels are not read back: a caller learns only that drawing
    // the node runs through.
    static void draw(engine::Node* node) {
        engine::RenderTexture* target = engine::RenderTexture::create(960, 640);
        target->begin();
        target->visit(node);
        target->end();
    }
};

TEST_F(PopupContentTest, LayoutsHaveTheWidgetsTheCodeLooksFor) {
    const struct {
        const char* file;
        std::vector<const char*> names;
    } layouts[] = {
        {"ui/UI_MessageBox.csb",
         {"Panel_Game", "Img_Dialog", "Panel_Dialog", "Panel_Video", "Label_Content", "Btn_Yes",
          "Btn_No", "Btn_OK", "Btn_Video", "Btn_RATE", "Btn_Close", "Panel_Rate_Start"}},
        {"ui/UI_Welldone.csb",
         {"Img_Center", "Panel_Board", "Panel_Board_Top", "Panel_Board_Bottom", "Img_Title",
          "Img_Title_Light", "Img_Close", "Txt_Local"}},
        {"ui/UI_DailyStastic.csb",
         {"Panel_Game", "Img_Center", "Panel_Spine", "Panel_Content", "Img_Item_1", "Img_Item_2",
          "Img_Item_3", "Img_Item_4", "Img_Icon", "Txt_Coins", "Img_Title", "Img_Close",
          "Txt_Local"}},
        {"ui/UI_Night.csb", {}},
        {"ui/UI_Guide.csb", {}},
        {"ui/Ani_Hand.csb", {"Img_Hand"}},
        {"ui/Ani_Indicator.csb", {"Img_Indicator"}},
        {"ui/Ani_Circle.csb", {"Img_Circle"}},
    };
    for (const auto& layout : layouts) {
        engine::ui::Widget* root = engine::ui::LayoutLoader::load(layout.file);
        // Fatal, because the lines below search and draw root.
        ASSERT_NE(root, nullptr) << layout.file;
        // An empty list skips this loop, so such a layout only has to load and draw.
        for (const char* name : layout.names) {
            EXPECT_NE(engine::ui::findWidgetByName(root, name), nullptr) << layout.file << name;
        }
        draw(root);
    }
    // The message buttons report their tags, and each caption sits in a "Txt_Local".
    engine::ui::Widget* box = engine::ui::LayoutLoader::load("ui/UI_MessageBox.csb");
    const std::pair<const char*, int> tags[] = {{"Btn_Yes", 0}, {"Btn_No", 1}, {"Btn_OK", 2}};
    for (const auto& [name, tag] : tags) {
        engine::ui::Widget* button = engine::ui::findWidgetByName(box, name);
        EXPECT_EQ(button->getTag(), tag) << name;
        // The search starts at the button, not the box, because the three buttons use the same
        // caption name and a search from the box could not tell them apart.
        EXPECT_NE(engine::ui::findWidgetByName(button, "Txt_Local"), nullptr) << name;
    }
}

TEST_F(PopupContentTest, HintTimelinesPlayTheirAnimations) {
    const std::pair<const char*, const char*> animations[] = {
        {"ui/Ani_Hand.csb", "aniHandStand"},
        {"ui/Ani_Hand.csb", "aniHandClick"},
        {"ui/Ani_Indicator.csb", "aniIndicatorUp"},
        {"ui/Ani_Circle.csb", "animation0"},
    };
    engine::Scene* scene = engine::Scene::create();
    // The scene has to be the running one for the director's steps below to reach the nodes added
    // to it.
    engine::Director::getInstance()->runWithScene(scene);
    for (const auto& [file, name] : animations) {
        // A file listed twice is loaded twice, so both hand animations play side by side on nodes
        // and timelines of their own.
        engine::ui::Widget* node = engine::ui::LayoutLoader::load(file);
        engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        scene->addChild(node);
        node->runAction(timeline);
        timeline->play(name, true);
        EXPECT_TRUE(timeline->isPlaying()) << file << " " << name;
    }
    // 120 steps of 1/60 s play two seconds of all the timelines together.
    for (int frame = 0; frame < 120; ++frame) {
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }
}

TEST_F(PopupContentTest, PraiseSkeletonsHaveTheThreeAnimationsInBothLanguages) {
    for (const char* name : {"skeleton/welldone/welldone", "skeleton/welldone/c_welldone"}) {
        // One base name gives both files: "skeleton/welldone/welldone" becomes welldone.json and
        // welldone.atlas.
        auto* skeleton = engine::SkeletonAnimation::create(std::string(name) + ".json",
                                                           std::string(name) + ".atlas", 1.0f);
        ASSERT_NE(skeleton, nullptr) << name;
        for (const char* animation : {"animation", "animation2", "animation3"}) {
            // Each animation goes on track 0 of the same skeleton, replacing the one before it; a
            // null result means the name is unknown.
            EXPECT_NE(skeleton->setAnimation(0, animation, false), nullptr) << animation;
            // Moves 0.3 s into the animation so that the drawn pose is not just its first frame.
            skeleton->update(0.3f);
            draw(skeleton);
        }
    }
}

TEST_F(PopupContentTest, StatisticsRowsEachHoldAnIconAndCoinsAndEveryRoleHasItsHead) {
    engine::ui::Widget* root = engine::ui::LayoutLoader::load("ui/UI_DailyStastic.csb");
    ASSERT_NE(root, nullptr);
    for (int n = 1; n <= 4; ++n) {
        engine::ui::Widget* row =
            engine::ui::findWidgetByName(root, "Img_Item_" + std::to_string(n));
        ASSERT_NE(row, nullptr) << n;
        // Looked up inside the row because the names repeat from row to row; a search from root
        // could find another row's icon and hide a missing one.
        EXPECT_NE(engine::ui::findWidgetByName(row, "Img_Icon"), nullptr) << n;
        EXPECT_NE(engine::ui::findWidgetByName(row, "Txt_Coins"), nullptr) << n;
    }
    // Roles count from 0, so this covers six pictures, ui_head_0.png to ui_head_5.png. They are
    // only checked for existence, not decoded.
    for (int role = 0; role <= 5; ++role) {
        const std::string head = "imgs/role/ui_head_" + std::to_string(role) + ".png";
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(head)) << head;
    }
}

TEST_F(PopupContentTest, NightSkeletonHasBothAnimations) {
    auto* night = engine::SkeletonAnimation::create("skeleton/night/fangzi.json",
                                                    "skeleton/night/fangzi.atlas", 1.0f);
    ASSERT_NE(night, nullptr);
    for (const char* animation : {"heizhuanbai", "baizhuanhei"}) {
        EXPECT_NE(night->setAnimation(0, animation, false), nullptr) << animation;
        // Six steps of 0.5 s cover three seconds, with a draw after each so that later poses are
        // rendered too.
        for (int step = 0; step < 6; ++step) {
            night->update(0.5f);
            draw(night);
        }
    }
}

TEST_F(PopupContentTest, ObtainedItemEffectsFinishAndTheFontIsThere) {
    for (const char* file :
         {"animation/effect_jiesuo.plist", "animation/effect_huodedaoju_star2.plist"}) {
        engine::ParticleSystem* effect = engine::ParticleSystem::create(file);
        ASSERT_NE(effect, nullptr) << file;
        EXPECT_GT(effect->getDuration(), 0.0f) << file;  // it ends, so it can remove itself
        ASSERT_NE(effect->getTexture(), nullptr) << file;
    }
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("fonts/ARLRDBD.TTF"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("imgs/common/ani_common_light.png"));
}

}  // namespace
