// The garment render, looked at on its pixels: the fabric cut to the garment's outline, the
// shadow and the job's items on it, redrawing, the pixel probe and jobs that name no record.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Common/ItemData.h"
#include "Common/Player.h"
#include "Entity/ClothModel.h"
#include "Entity/ItemList.h"
#include "Entity/MaterialModel.h"
#include "GUI/Common/ClothRender.h"
#include "GameTestFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 200, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};
constexpr Color4B YELLOW{255, 255, 0, 255};
constexpr Color4B NONE = Color4B::TRANSPARENT;

// The tables the catalogue reads besides the four of the garment.
constexpr const char* OTHER_TABLES[] = {
    "config/Item.json",       "config/Role.json",        "config/FittingRoom.json",
    "config/Showcase.json",   "config/Skins.json",       "config/Avatar.json",
    "config/ClothClass.json", "config/Chips.json",       "config/Lines.json",
    "config/Canvas.json",     "config/GiftBox.json",     "config/DailyTask.json",
    "config/Localize.json",   "config/LoginReward.json",
};

// The render's texture target: its one child that is one.
engine::RenderTexture* targetOf(const ClothRender* render) {
    for (engine::Node* child : render->getChildren()) {
        if (auto* target = dynamic_cast<engine::RenderTexture*>(child)) {
            return target;
        }
    }
    return nullptr;
}

class ClothRenderTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        for (const char* table : OTHER_TABLES) {
            writeContent(table, "[]");
        }
        // Cloth 1: a 16 x 16 garment whose top corners (4 x 4) are cut away; its shadow darkens
        // the right half below the corners. Cloth 2: a 10 x 6 garment, wholly opaque, in red.
        writeContent("config/Cloth.json", R"([
            {"ID": 1, "Preview": "imgs/shirt.png", "Shadow": "imgs/shirt_shadow.png"},
            {"ID": 2, "Preview": "imgs/panel.png", "Shadow": "imgs/clear.png"},
            {"ID": 3, "Preview": "imgs/checker.png", "Shadow": "imgs/clear.png"}])");
        writeContent("config/Material.json", R"([
            {"ID": 1, "BgFileBig": "imgs/green_big.png"},
            {"ID": 2, "BgFileBig": "imgs/blue_big.png"}])");
        writeContent("config/Fastener.json",
                     R"([{"ID": 1, "AniIcon": "imgs/button.png", "AniIconScale": 30}])");
        writeContent("config/Decoration.json",
                     R"([{"DecorationID": 4, "AniIcon": "imgs/bar.png", "AniIconScale": 100}])");
        writePicture("imgs/shirt.png", 16, 16,
                     [](int x, int y) { return (y < 4 && (x < 4 || x >= 12)) ? NONE : RED; });
        writePicture("imgs/shirt_shadow.png", 16, 16, [](int x, int y) {
            return (y >= 4 && x >= 8) ? Color4B{0, 0, 0, 102} : NONE;
        });
        writePicture("imgs/panel.png", 10, 6, [](int, int) { return RED; });
        // Opaque bottom-left and top-right quadrants (y counted from the top here).
        writePicture("imgs/checker.png", 8, 8,
                     [](int x, int y) { return (x < 4) == (y >= 4) ? RED : NONE; });
        writePicture("imgs/clear.png", 8, 8, [](int, int) { return NONE; });
        writePicture("imgs/green_big.png", 40, 40, [](int, int) { return GREEN; });
        writePicture("imgs/blue_big.png", 40, 40, [](int, int) { return BLUE; });
        writePicture("imgs/button.png", 4, 4, [](int, int) { return YELLOW; });
        writePicture("imgs/bar.png", 8, 2, [](int, int) { return YELLOW; });
    }

    void TearDown() override {
        engine::TextureCache::reset();
        GameTestFixture::TearDown();
    }

    void writePicture(const std::string& file, int width, int height,
                      const std::function<Color4B(int, int)>& fill) {
        const std::filesystem::path path = std::filesystem::path(contentFolder()) / file;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(engine::testing::makeImage(width, height, fill)->saveToFile(path.string()));
    }

    static void placeItems(std::vector<ItemData*> items) { Player::getInstance()->setItems(items); }

    static ItemData* item(int type, int id, Vec2 position, float scale = 1.0f,
                          float rotation = 0.0f) {
        auto* placed = new ItemData(type, id, position);
        placed->scale = scale;
        placed->rotation = rotation;
        return placed;
    }

    // The finished picture's pixel at (x, y) of the picture, y up.
    static Color4B pixel(const ClothRender* render, int x, int y) {
        engine::RenderTexture* target = targetOf(render);
        if (target == nullptr) {
            ADD_FAILURE() << "the render has no texture target";
            return NONE;
        }
        const auto image = engine::RefPtr<engine::Image>::adopt(target->newImage());
        return image->getPixel(x, image->getHeight() - 1 - y);
    }

    static int childrenTagged(const engine::Node* node, int tag) {
        int count = 0;
        for (const engine::Node* child : node->getChildren()) {
            count += child->getTag() == tag ? 1 : 0;
        }
        return count;
    }

    // A running scene holding the render, placed and scaled as a screen would.
    static void showOnStage(ClothRender* render, Vec2 position, float scale) {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        render->setPosition(position);
        render->setScale(scale);
        scene->addChild(render);
    }
};

// A job's garment: the fabric in the garment's outline, the shadow over it and two fasteners
// (one scaled) and a turned decoration, read back inside and outside the garment.
TEST_F(ClothRenderTest, DrawsTheJobsGarmentWithFabricShadowAndItemsIntoItsTexture) {
    placeItems({item(ITEM_DATA_TYPE_FASTENER, 1, {4, 4}),
                item(ITEM_DATA_TYPE_FASTENER, 1, {4, 9}, 2.0f),
                item(ITEM_DATA_TYPE_DECORATION, 4, {12, 8}, 1.0f, 90.0f)});
    ClothRender* render = ClothRender::create(1, 1);
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(render->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(render->getTexture(), nullptr) << "the render shows its target, not a texture";
    showOnStage(render, {300, 200}, 1.0f);

    EXPECT_EQ(pixel(render, 1, 1), GREEN) << "fabric inside the garment; its own red is gone";
    EXPECT_EQ(pixel(render, 6, 14), GREEN);
    EXPECT_EQ(pixel(render, 0, 15), NONE) << "a cut-away corner stays fully transparent";
    EXPECT_EQ(pixel(render, 15, 13), NONE);
    EXPECT_EQ(pixel(render, 10, 1), (Color4B{0, 120, 0, 255})) << "the shadow darkens the fabric";

    EXPECT_EQ(pixel(render, 4, 4), YELLOW) << "a fastener centred on its position";
    EXPECT_EQ(pixel(render, 1, 4), GREEN) << "a 4 x 4 fastener reaches 2 pixels from its centre";
    EXPECT_EQ(pixel(render, 1, 9), YELLOW) << "the second fastener drawn twice as large";
    EXPECT_EQ(pixel(render, 12, 11), YELLOW) << "the decoration bar turned upright";
    EXPECT_EQ(pixel(render, 15, 8), (Color4B{0, 120, 0, 255})) << "...and no longer lying flat";

    // The same through the probe, from world points of the render on the stage.
    const Vec2 origin = render->convertToWorldSpace(Vec2::ZERO);
    EXPECT_EQ(render->getColorInRender(origin + Vec2(1.5f, 1.5f)), GREEN);
    EXPECT_EQ(render->getColorInRender(origin + Vec2(0.5f, 15.5f)).a, 0);
    EXPECT_EQ(render->getColorInRender(origin + Vec2(4.5f, 4.5f)), YELLOW);
}

// Edges of the picture are inside, one pixel beyond is not, and the probe reads the pixel under
// the point itself, through the render's place and scale on the stage.
TEST_F(ClothRenderTest, ProbeReadsThePixelUnderAWorldPointAndNothingBeyondTheEdges) {
    ClothRender* render = ClothRender::create(3, 2);
    ASSERT_NE(render, nullptr);
    showOnStage(render, {200, 100}, 2.0f);
    struct Case {
        Vec2 local;  // in the picture's own pixels, y up
        Color4B expected;
    };
    const Case cases[] = {
        {{0, 0}, BLUE},        // the bottom-left corner: inside
        {{8, 8}, BLUE},        // the top-right corner, x = width and y = height: inside
        {{0, 8}, NONE},        // inside, over the transparent top-left quadrant
        {{3.5f, 3.5f}, BLUE},  // the last pixel of the bottom-left quadrant
        {{4.5f, 3.5f}, NONE},  // the pixel to its right
        {{3.5f, 4.5f}, NONE},  // the pixel above it
        {{4.5f, 4.5f}, BLUE},  // the first pixel of the top-right quadrant
        {{9, 8}, NONE},        // one pixel beyond the right edge
        {{8, 9}, NONE},        // one pixel beyond the top edge
        {{-1, 0}, NONE},       // one pixel beyond the left edge
        {{0, -1}, NONE},       // one pixel beyond the bottom edge
    };
    for (const Case& c : cases) {
        const Vec2 world = render->convertToWorldSpace(c.local);
        EXPECT_EQ(render->getColorInRender(world), c.expected)
            << "at (" << c.local.x << ", " << c.local.y << ")";
    }
}

// A fabric picture larger than the garment is cut to the garment's alpha: half-transparent
// edges keep their alpha, and nothing lands outside the garment.
TEST_F(ClothRenderTest, FabricLargerThanTheClothIsCutToTheClothsAlpha) {
    writePicture("imgs/soft.png", 8, 8, [](int x, int) {
        return x < 4 ? RED : (x < 6 ? Color4B{255, 0, 0, 128} : NONE);
    });
    writeContent("config/Cloth.json",
                 R"([{"ID": 1, "Preview": "imgs/soft.png", "Shadow": "imgs/clear.png"}])");
    ClothRender* render = ClothRender::create(1, 2);
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getContentSize(), engine::Size(8, 8)) << "the cloth's size, not the fabric's";
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(pixel(render, 0, y), BLUE);
        EXPECT_EQ(pixel(render, 3, y), BLUE);
        const Color4B edge = pixel(render, 4, y);
        EXPECT_EQ(edge.a, 128) << "the garment's own alpha";
        EXPECT_EQ(edge.r, 0) << "none of the garment picture's colour";
        EXPECT_GE(edge.b, 253);
        EXPECT_EQ(pixel(render, 6, y), NONE);
        EXPECT_EQ(pixel(render, 7, y), NONE);
    }
}

// Refreshing redraws from the current ids and replaces the fabric and shadow, keeping whatever
// else hangs on the cloth sprite; a cloth of another size keeps the first size.
TEST_F(ClothRenderTest, RefreshReplacesFabricAndShadowAndKeepsTheFirstSize) {
    ClothRender* render = ClothRender::create(1, 1);
    ASSERT_NE(render, nullptr);
    engine::Sprite* cloth = render->getRenderSprite();
    engine::Sprite* mask = engine::Sprite::create("imgs/button.png");
    mask->setPosition(14, 2);
    cloth->addChild(mask, 10);
    EXPECT_EQ(pixel(render, 14, 2), (Color4B{0, 120, 0, 255})) << "drawn at the next refresh only";

    render->refresh();
    render->refresh();
    EXPECT_EQ(childrenTagged(cloth, ClothRender::TAG_FABRIC), 1);
    EXPECT_EQ(childrenTagged(cloth, ClothRender::TAG_SHADOW), 1);
    EXPECT_EQ(childrenTagged(cloth, ClothRender::TAG_ITEMS), 1);
    EXPECT_EQ(mask->getParent(), cloth) << "a caller's child stays";
    EXPECT_EQ(pixel(render, 14, 2), YELLOW);

    render->setMaterialID(2);
    EXPECT_EQ(pixel(render, 1, 1), GREEN) << "setting an id changes nothing by itself";
    render->refresh();
    EXPECT_EQ(pixel(render, 1, 1), BLUE);

    render->setClothID(2);  // a 10 x 6 picture
    render->refresh();
    EXPECT_EQ(render->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(cloth->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(targetOf(render)->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(childrenTagged(cloth, ClothRender::TAG_FABRIC), 1);
}

// Items of another kind are skipped silently; an item naming no record is skipped with one line.
TEST_F(ClothRenderTest, DrawsOnlyFastenersAndDecorationsThatNameARecord) {
    placeItems({item(ITEM_DATA_TYPE_FASTENER, 1, {4, 4}), item(7, 1, {12, 8}),
                item(ITEM_DATA_TYPE_NONE, 1, {8, 8}), item(ITEM_DATA_TYPE_FASTENER, 9, {8, 4}),
                item(ITEM_DATA_TYPE_DECORATION, 5, {8, 12})});
    ClothRender* render = ClothRender::create(1, 1);
    ASSERT_NE(render, nullptr);
    engine::Node* items = render->getRenderSprite()->getChildByTag(ClothRender::TAG_ITEMS);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getChildrenCount(), 1u);
    EXPECT_EQ(pixel(render, 4, 4), YELLOW);
    EXPECT_EQ(pixel(render, 12, 8), (Color4B{0, 120, 0, 255}));
    EXPECT_EQ(pixel(render, 6, 8), GREEN);
    EXPECT_EQ(log_.count("fastener 9"), 1u);
    EXPECT_EQ(log_.count("decoration 5"), 1u);
    expectedProblems_ = 2;

    // Items placed after the render was made wait for a new render.
    placeItems({item(ITEM_DATA_TYPE_FASTENER, 1, {12, 8})});
    render->refresh();
    EXPECT_EQ(pixel(render, 12, 8), (Color4B{0, 120, 0, 255}));
}

// A job whose cloth or fabric names no record gives a render that draws nothing and says so
// once; with ids that name records again it draws the garment.
TEST_F(ClothRenderTest, AnIdThatNamesNoRecordDrawsNothingAndLogsOneLine) {
    struct Case {
        int cloth;
        int fabric;
        const char* logged;
    };
    const Case cases[] = {{42, 1, "cloth 42"}, {1, 42, "fabric 42"}, {42, 43, "cloth 42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log_.clear();
        ClothRender* render = ClothRender::create(c.cloth, c.fabric);
        ASSERT_NE(render, nullptr) << "never null: the screen adds it as it is";
        EXPECT_EQ(log_.problemCount(), 1u);
        EXPECT_EQ(log_.count(c.logged), 1u);
        EXPECT_EQ(render->getColorInRender(render->convertToWorldSpace({1.5f, 1.5f})), NONE);

        render->setClothID(1);
        render->setMaterialID(1);
        render->refresh();
        EXPECT_EQ(log_.problemCount(), 1u);
        EXPECT_EQ(render->getContentSize(), engine::Size(16, 16));
        EXPECT_EQ(render->getColorInRender(render->convertToWorldSpace({1.5f, 1.5f})), GREEN);

        render->setMaterialID(99);
        render->refresh();
        EXPECT_EQ(log_.count("fabric 99"), 1u);
        EXPECT_EQ(pixel(render, 1, 1), NONE) << "the old garment does not stay in the texture";
        EXPECT_EQ(render->getContentSize(), engine::Size(16, 16));
    }
    log_.clear();
}

// The game's own garments and fabrics, as the workshop draws them.
class GameGarmentsTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
    }
    void TearDown() override {
        engine::TextureCache::reset();
        GameTestFixture::TearDown();
    }
    static engine::RefPtr<engine::Image> picture(const std::string& file) {
        auto image = engine::RefPtr<engine::Image>::adopt(new engine::Image());
        EXPECT_TRUE(image->initWithImageFile(file)) << file;
        return image;
    }
};

// Every drawn garment, each in one of the fabrics (every fabric twice): the whole garment is
// filled, nothing lands outside it and its shadow, and away from the shadow it shows the
// fabric's colours rather than its own.
TEST_F(GameGarmentsTest, EveryDrawnGarmentIsFilledWithItsFabricInItsOwnOutline) {
    ItemList* items = ItemList::getInstance();
    const std::vector<MaterialModel*> fabrics = items->getMaterialModels();
    ASSERT_FALSE(fabrics.empty());
    size_t index = 0;
    for (const ClothModel* cloth : items->getClothes()) {
        const MaterialModel* fabric = fabrics[index++ % fabrics.size()];
        if (!engine::FileUtils::getInstance()->isFileExist(cloth->getPreview())) {
            continue;  // not drawn yet
        }
        SCOPED_TRACE("cloth " + std::to_string(cloth->getID()) + " in fabric " +
                     std::to_string(fabric->getID()));
        ClothRender* render = ClothRender::create(cloth->getID(), fabric->getID());
        ASSERT_NE(render, nullptr);
        const auto shape = picture(cloth->getPreview());
        const auto shadow = picture(cloth->getShadow());
        const auto big = picture(fabric->getBgFileBig());
        ASSERT_EQ(render->getContentSize(), engine::Size(static_cast<float>(shape->getWidth()),
                                                         static_cast<float>(shape->getHeight())));
        const auto drawn = engine::RefPtr<engine::Image>::adopt(targetOf(render)->newImage());
        size_t unfilled = 0;
        size_t spilled = 0;
        double garment[3] = {0, 0, 0};
        size_t garmentPixels = 0;
        for (int y = 0; y < shape->getHeight(); ++y) {
            for (int x = 0; x < shape->getWidth(); ++x) {
                const Color4B outline = shape->getPixel(x, y);
                const Color4B shade = shadow->getPixel(x, y);
                const Color4B out = drawn->getPixel(x, y);
                unfilled += outline.a == 255 && out.a != 255 ? 1 : 0;
                spilled += outline.a == 0 && shade.a == 0 && out.a != 0 ? 1 : 0;
                if (outline.a == 255 && shade.a == 0) {
                    garment[0] += out.r;
                    garment[1] += out.g;
                    garment[2] += out.b;
                    ++garmentPixels;
                }
            }
        }
        EXPECT_EQ(unfilled, 0u);
        EXPECT_EQ(spilled, 0u);
        ASSERT_GT(garmentPixels, 0u);
        double fabricMean[3] = {0, 0, 0};
        for (int y = 0; y < big->getHeight(); ++y) {
            for (int x = 0; x < big->getWidth(); ++x) {
                const Color4B texel = big->getPixel(x, y);
                fabricMean[0] += texel.r;
                fabricMean[1] += texel.g;
                fabricMean[2] += texel.b;
            }
        }
        const double texels = static_cast<double>(big->getWidth()) * big->getHeight();
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(garment[c] / garmentPixels, fabricMean[c] / texels, 20.0)
                << "channel " << c;
        }
    }
}

}  // namespace
