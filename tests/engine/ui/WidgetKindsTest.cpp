// The widget kinds that show pictures: their own versus custom sizes, failed loads, what they
// draw in each state, the loading bar's percent, and clones that keep their pictures.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ParticleNode.h"
#include "engine/ui/Scale9.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
// Draws picture and text widgets off screen and reads pixels back, so that their sizes, states and
// colours can be compared with exact values. The fixture writes three one-colour pictures before
// every test, and the tests tell which of them is shown by the colour alone. pixelOf takes the
// node, the size of the drawn area and the point to read; a widget with a middle anchor is placed
// at half that size so that it fills the area. PrintTo stands in the namespace of Color4B because
// GoogleTest finds it there by argument-dependent lookup and then prints channels as numbers when
// an expectation fails.
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace engine::testing {
namespace {

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};
// Fully transparent, which is what pixelOf answers where nothing was drawn; opaque black would
// differ in its alpha.
constexpr Color4B NONE{0, 0, 0, 0};

class WidgetKinds : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // All three share one size, so a change of picture shows in the colour and not in the
        // size.
        writePicture("ui/red.png", 40, 20, RED);
        writePicture("ui/green.png", 40, 20, GREEN);
        writePicture("ui/blue.png", 40, 20, BLUE);
    }
};

TEST_F(WidgetKinds, ImageViewTakesItsPicturesSizeUnlessGivenOne) {
    ui::ImageView* view = ui::ImageView::create("ui/red.png");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isTextureLoaded());
    EXPECT_EQ(view->getContentSize(), Size(40, 20));
    EXPECT_EQ(view->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // With the middle anchor at (20, 10) the picture covers x 0 to 40 and y 0 to 20.
    view->setPosition(20, 10);
    EXPECT_EQ(pixelOf(view, 40, 20, 5, 5), RED);

    // The custom size is stored but not reported while the view adapts to its picture; it comes
    // into force once adapting is turned off.
    view->setContentSize({80, 80});
    EXPECT_EQ(view->getContentSize(), Size(40, 20)) << "adapting to the picture";
    view->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(view->getContentSize(), Size(80, 80));
    view->setPosition(40, 40);
    // Unstretched, a 40 x 20 picture centred on (40, 40) would end at x 60 and y 50, so red at
    // (70, 70) needs the stretched one.
    EXPECT_EQ(pixelOf(view, 80, 80, 70, 70), RED) << "the picture stretched to the custom size";

    view->loadTexture("ui/green.png");
    EXPECT_EQ(view->getContentSize(), Size(80, 80)) << "a custom size stays";
    view->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(view->getContentSize(), Size(40, 20));
}

TEST_F(WidgetKinds, ActionsOnAnImageViewsPictureRunWhileTheViewIsOnStage) {
    ui::ImageView* view = ui::ImageView::create("ui/red.png");
    ASSERT_NE(view, nullptr);
    Node* picture = view->getVirtualRenderer();
    // The action goes on the inner node that draws the picture, not on the view, and is added
    // before the view has a stage.
    picture->runAction(RotateBy::create(1.0f, 60.0f));
    scene->addChild(view);
    // Half of the one-second action: 30 frames give 30 of the 60 degrees.
    stepFrames(30);
    EXPECT_NEAR(picture->getRotation(), 30.0f, 0.01f);
    // Off stage it waits, back on stage it goes on.
    const RefPtr<ui::ImageView> held(view);
    // Without clean-up the action is paused instead of dropped. The reference in held keeps the
    // view, and with it the picture, alive while it has no parent.
    view->removeFromParentAndCleanup(false);
    // Had the action gone on running, these 10 frames would have added 10 degrees.
    stepFrames(10);
    EXPECT_NEAR(picture->getRotation(), 30.0f, 0.01f);
    scene->addChild(view);
    stepFrames(30);
    EXPECT_NEAR(picture->getRotation(), 60.0f, 0.01f);
    // Clean-up stops it with the view's own actions.
    picture->runAction(RotateBy::create(1.0f, 60.0f));
    // The view is still owned by held, so its picture can be asked for running actions after the
    // removal.
    view->removeFromParentAndCleanup(true);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
}

TEST_F(WidgetKinds, ImageViewWhosePictureFailsSaysSoAndShowsNothing) {
    expectLogProblem("image \"ui/missing.png\" not found");
    expectLogProblem("sprite frame \"gone.png\" not found");
    ui::ImageView* view = ui::ImageView::create("ui/red.png");
    // A failed load does not fall back to the red picture: the view takes the new file name, its
    // size drops to zero and it draws nothing.
    EXPECT_FALSE(view->loadTexture("ui/missing.png"));
    EXPECT_FALSE(view->isTextureLoaded());
    EXPECT_EQ(view->getTextureFile(), "ui/missing.png");
    EXPECT_EQ(view->getContentSize(), Size::ZERO);
    view->setPosition(20, 10);
    EXPECT_EQ(pixelOf(view, 40, 20, 20, 10), NONE);
    // With Plist the name is that of a sprite frame and not of a file, hence the second of the
    // expected messages.
    EXPECT_FALSE(view->loadTexture("gone.png", Widget::TextureResType::Plist));
    EXPECT_EQ(ui::ImageView::create("ui/missing.png"), nullptr) << "create answers null";
}

TEST_F(WidgetKinds, ImageViewShowsASpriteFrame) {
    writeSheet("ui/sheet", "fish", 2, BLUE);
    // The frames have to be in the cache before create looks one up by name.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
    ui::ImageView* view = ui::ImageView::create("fish2.png", Widget::TextureResType::Plist);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), Size(10, 10));
    EXPECT_EQ(view->getTextureResType(), Widget::TextureResType::Plist);
    view->setPosition(5, 5);
    EXPECT_EQ(pixelOf(view, 10, 10, 5, 5), BLUE);
}

TEST_F(WidgetKinds, ButtonShowsThePictureOfItsState) {
    ui::Button* button = ui::Button::create("ui/red.png", "ui/green.png", "ui/blue.png");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    button->setPosition(20, 10);
    // Injected touches reach the button through the scene, so it must be added before the first of
    // them.
    scene->addChild(button);
    // Draws the button anew on each call, so one lambda shows the state after every input.
    auto shown = [&] { return pixelOf(button, 40, 20, 20, 10); };
    EXPECT_EQ(shown(), RED);
    InputInjector::touchDown({20, 10});
    EXPECT_EQ(shown(), GREEN) << "pressed";
    // Leaving the button takes the pressed look away but not the touch, which is why moving back
    // brings the green picture again.
    InputInjector::touchMove({100, 100});
    EXPECT_EQ(shown(), RED) << "the finger left it";
    InputInjector::touchMove({25, 10});
    EXPECT_EQ(shown(), GREEN) << "and came back";
    InputInjector::touchUp({25, 10});
    EXPECT_EQ(shown(), RED);
    button->setBright(false);
    EXPECT_EQ(shown(), BLUE) << "not bright";
    // Brightness is restored first, so that the blue picture below can only come from setEnabled.
    button->setBright(true);
    button->setEnabled(false);
    EXPECT_EQ(shown(), BLUE) << "disabled";

    // Without a pressed or disabled picture the normal one stands in.
    ui::Button* plain = ui::Button::create("ui/red.png");
    plain->setPosition(20, 10);
    plain->setEnabled(false);
    EXPECT_EQ(pixelOf(plain, 40, 20, 20, 10), RED);
}

TEST_F(WidgetKinds, LoadingBarShowsItsPercentFromItsEnd) {
    ui::LoadingBar* bar = ui::LoadingBar::create("ui/green.png", 50);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(40, 20)) << "the whole picture's size";
    bar->setPosition(20, 10);
    // 50 % of 40 pixels fills x 0 to 20, so 5 lies inside the bar and 35 outside.
    EXPECT_EQ(pixelOf(bar, 40, 20, 5, 10), GREEN);
    EXPECT_EQ(pixelOf(bar, 40, 20, 35, 10), NONE);
    // Direction names the end from which the bar fills; from the right the same half covers x 20
    // to 40.
    bar->setDirection(ui::LoadingBar::Direction::Right);
    EXPECT_EQ(pixelOf(bar, 40, 20, 5, 10), NONE);
    EXPECT_EQ(pixelOf(bar, 40, 20, 35, 10), GREEN);

    struct Case {
        float percent;
        // What getPercent answers after percent was set.
        float read;
    };
    // Values outside 0 to 100 are clamped: -5 reads 0 and 250 reads 100. NaN has its own row
    // because comparisons with it are false, so it can slip through a clamp built from them; it
    // has to read 0.
    for (const Case& c : std::vector<Case>{{0, 0},
                                           {37.5f, 37.5f},
                                           {100, 100},
                                           {-5, 0},
                                           {250, 100},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        bar->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.read) << c.percent;
    }
    // The direction is still Right, so x 35 is on the side where a remainder of the bar would
    // show.
    bar->setPercent(0.0f);
    EXPECT_EQ(pixelOf(bar, 40, 20, 35, 10), NONE) << "nothing at 0 %";

    // A custom size stretches the bar and keeps the share.
    bar->setDirection(ui::LoadingBar::Direction::Left);
    bar->setPercent(25);
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({200, 20});
    bar->setPosition(100, 10);
    // 25 % of the custom width of 200 is 50, so the bar ends between the two points read here.
    EXPECT_EQ(pixelOf(bar, 200, 20, 45, 10), GREEN);
    EXPECT_EQ(pixelOf(bar, 200, 20, 55, 10), NONE);
}

TEST_F(WidgetKinds, Scale9StretchesToItsCustomSize) {
    // The rectangle marks the part of the picture that stretches, x 5 to 35 and y 5 to 15, which
    // leaves corners of 5 x 5.
    ui::Scale9* frame = ui::Scale9::create("ui/blue.png", Rect(5, 5, 30, 10));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isTextureLoaded());
    EXPECT_EQ(frame->getContentSize(), Size(40, 20));
    frame->ignoreContentAdaptWithSize(false);
    frame->setContentSize({100, 60});
    frame->setPosition(50, 30);
    // The picture at its own size, centred on (50, 30), would end at (70, 40), so blue here needs
    // the frame to fill its custom size.
    EXPECT_EQ(pixelOf(frame, 100, 60, 95, 55), BLUE);
    EXPECT_EQ(frame->getCapInsets().size, Size(30, 10));
}

TEST_F(WidgetKinds, ParticleNodeHoldsItsEffectAsAChild) {
    expectLogProblem("missing.plist");
    writeFile("animation/star.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>-1</real><key>maxParticles</key><integer>10</integer>
<key>particleLifespan</key><real>1</real><key>emitterType</key><integer>0</integer>
<key>textureFileName</key><string>star.png</string>
</dict></plist>)");
    // The plist names the picture without a folder, and it is written next to the plist.
    writePicture("animation/star.png", 4, 4, RED);
    ui::ParticleNode* effect = ui::ParticleNode::create("animation/star.plist");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getParticleSystem(), nullptr);
    EXPECT_EQ(effect->getParticleSystem()->getParent(), effect);
    auto* copy = dynamic_cast<ui::ParticleNode*>(effect->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getParticleSystem(), nullptr);
    EXPECT_NE(copy->getParticleSystem(), effect->getParticleSystem());
    // Exactly one child: the copy holds a particle system of its own and no second one cloned
    // along from the model.
    EXPECT_EQ(copy->getChildrenCount(), 1u);
    EXPECT_EQ(ui::ParticleNode::create("animation/missing.plist"), nullptr);
}

TEST_F(WidgetKinds, ClonesKeepTheirPicturesSizesAndStates) {
    ui::ImageView* view = ui::ImageView::create("ui/red.png");
    view->setName("Img_Icon");
    view->setTag(12);
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize({60, 30});
    // clone answers a general widget pointer, so the cast also checks that the copy is of the
    // model's kind.
    auto* viewCopy = dynamic_cast<ui::ImageView*>(view->clone());
    ASSERT_NE(viewCopy, nullptr);
    EXPECT_EQ(viewCopy->getName(), "Img_Icon");
    EXPECT_EQ(viewCopy->getTag(), 12);
    EXPECT_TRUE(viewCopy->isTextureLoaded());
    EXPECT_EQ(viewCopy->getTextureFile(), "ui/red.png");
    EXPECT_EQ(viewCopy->getContentSize(), Size(60, 30));
    EXPECT_FALSE(viewCopy->isIgnoreContentAdaptWithSize());
    viewCopy->setPosition(30, 15);
    // A copy at the picture's own 40 x 20, centred on (30, 15), would end at x 50; red at x 55
    // shows that the custom size is drawn and not just stored.
    EXPECT_EQ(pixelOf(viewCopy, 60, 30, 55, 25), RED);

    ui::Button* button = ui::Button::create("ui/red.png", "", "ui/blue.png");
    // Blue in the copy below needs two things from the model: the disabled state and the name of
    // the disabled picture.
    button->setEnabled(false);
    auto* buttonCopy = dynamic_cast<ui::Button*>(button->clone());
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_FALSE(buttonCopy->isEnabled());
    buttonCopy->setPosition(20, 10);
    EXPECT_EQ(pixelOf(buttonCopy, 40, 20, 20, 10), BLUE);

    ui::LoadingBar* bar = ui::LoadingBar::create("ui/green.png", 50);
    auto* barCopy = dynamic_cast<ui::LoadingBar*>(bar->clone());
    ASSERT_NE(barCopy, nullptr);
    EXPECT_FLOAT_EQ(barCopy->getPercent(), 50.0f);
    EXPECT_EQ(barCopy->getContentSize(), Size(40, 20));
    // The model shows only x 0 to 20 of its picture, so x 35 turns green only if the copy can use
    // the full width.
    barCopy->setPercent(100);
    barCopy->setPosition(20, 10);
    EXPECT_EQ(pixelOf(barCopy, 40, 20, 35, 10), GREEN) << "the whole picture, not the model's crop";
}

TEST_F(WidgetKinds, PanelDrawsItsBackgroundAndClipsItsChildren) {
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize({20, 20});
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor({0, 0, 255});
    ui::ImageView* wide = ui::ImageView::create("ui/red.png");
    wide->setPosition(30, 10);  // reaches from x 10 to 50
    panel->addChild(wide);
    // The panel covers x 0 to 20 and the picture x 10 to 50: x 5 is background alone, x 15 is the
    // child over the background, and x 40 is the child outside the panel.
    EXPECT_EQ(pixelOf(panel, 60, 20, 5, 5), BLUE);
    EXPECT_EQ(pixelOf(panel, 60, 20, 15, 5), RED);
    EXPECT_EQ(pixelOf(panel, 60, 20, 40, 5), RED);
    panel->setClippingEnabled(true);
    EXPECT_EQ(pixelOf(panel, 60, 20, 15, 5), RED);
    EXPECT_EQ(pixelOf(panel, 60, 20, 40, 5), NONE) << "cut at the panel's edge";
    // The opacity set here is the background's own, and at (5, 5) the background was all there was
    // to see.
    panel->setBackGroundColorOpacity(0);
    EXPECT_EQ(pixelOf(panel, 60, 20, 5, 5), NONE);
}

TEST_F(WidgetKinds, TextIsAsLargeAsItsTextUnlessGivenASize) {
    ui::Text* text = ui::Text::create("12", "", 20);
    ASSERT_NE(text, nullptr);
    const Size two = text->getContentSize();
    EXPECT_GT(two.width, 0.0f);
    EXPECT_GT(two.height, 0.0f);
    text->setString("1234");
    // Glyph widths depend on the font, so the bounds stay loose: twice as many digits must be more
    // than 1.5 times as wide, and twice the font size more than 1.5 times as high.
    EXPECT_GT(text->getContentSize().width, two.width * 1.5f) << "follows the text";
    EXPECT_EQ(text->getString(), "1234");
    text->setFontSize(40);
    EXPECT_GT(text->getContentSize().height, two.height * 1.5f);

    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({300, 100});
    EXPECT_EQ(text->getContentSize(), Size(300, 100));
    text->ignoreContentAdaptWithSize(true);
    EXPECT_LT(text->getContentSize().width, 300.0f) << "back to the text's own size";

    // White glyphs tinted by the node's colour.
    ui::Text* red = ui::Text::create("8", "", 40);
    red->setColor({255, 0, 0});
    red->setPosition(red->getContentSize().width / 2, red->getContentSize().height / 2);
    bool anyRed = false;
    // The cast cuts fractions off, and the target and both loops use the same whole numbers, so no
    // pixel outside the image is read.
    const int w = static_cast<int>(red->getContentSize().width);
    const int h = static_cast<int>(red->getContentSize().height);
    RenderTexture* target = RenderTexture::create(w, h);
    // visit has to stand between begin and end to draw into the target; the image is taken
    // afterwards.
    target->begin();
    target->visit(red);
    target->end();
    RefPtr<Image> image(target->newImage());
    // newImage hands over a reference and RefPtr adds its own; releasing the first leaves image as
    // the owner.
    image->release();
    for (int y = 0; y < h && !anyRed; ++y) {
        for (int x = 0; x < w && !anyRed; ++x) {
            const Color4B c = image->getPixel(x, y);
            // Glyph edges are partly transparent, so one nearly opaque, nearly pure red pixel is
            // enough. White that was not tinted would fail on green and blue.
            anyRed = c.a > 200 && c.r > 200 && c.g < 30 && c.b < 30;
        }
    }
    EXPECT_TRUE(anyRed);

    ui::Text* copy = dynamic_cast<ui::Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "1234");
    EXPECT_FLOAT_EQ(copy->getFontSize(), 40.0f);
    EXPECT_EQ(copy->getContentSize(), text->getContentSize());
}

TEST_F(WidgetKinds, TextAtlasShowsDigitsFromItsCells) {
    // Cells of 10 x 10: "0" red, "1" green, "2" blue, the rest red.
    RefPtr<Image> strip(new Image());
    strip->release();
    // Ten cells in one row; the loop below recolours x 10 to 20 and x 20 to 30, the second and
    // third cell.
    ASSERT_TRUE(strip->initWithSize(100, 10, RED));
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 30; ++x) {
            strip->setPixel(x, y, x < 20 ? GREEN : BLUE);
        }
    }
    folder.write("ui/digits.png", "");
    ASSERT_TRUE(strip->saveToFile(folder.file("ui/digits.png")));
    // The start character "0" belongs to the first cell and each later character to the next one,
    // so "2" is cut from x 20 to 30. "210" takes three cells, 30 x 10, and shows blue, green, red.
    ui::TextAtlas* atlas = ui::TextAtlas::create("210", "ui/digits.png", 10, 10, "0");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->isCharMapLoaded());
    EXPECT_EQ(atlas->getContentSize(), Size(30, 10));
    atlas->setPosition(15, 5);
    EXPECT_EQ(pixelOf(atlas, 30, 10, 5, 5), BLUE);
    EXPECT_EQ(pixelOf(atlas, 30, 10, 15, 5), GREEN);
    EXPECT_EQ(pixelOf(atlas, 30, 10, 25, 5), RED);
    atlas->setString("1");
    EXPECT_EQ(atlas->getContentSize(), Size(10, 10));

    expectLogProblem("character map \"ui/none.png\" not found");
    ui::TextAtlas* missing = ui::TextAtlas::create("1", "ui/none.png", 10, 10, "0");
    // Unlike ImageView::create, a missing picture still gives a widget here, so isCharMapLoaded
    // has to be asked.
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isCharMapLoaded());
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
}

TEST_F(WidgetKinds, TextBMFontShowsItsFontsGlyphs) {
    // The ids are character codes, 49 for "1" and 50 for "2". Each glyph advances by 10, so "1221"
    // is 40 wide.
    writeFile("fonts/digits.fnt",
              "info face=\"Digits\" size=10\n"
              "common lineHeight=10 base=10 scaleW=20 scaleH=10 pages=1\n"
              "page id=0 file=\"digits.png\"\n"
              "chars count=2\n"
              "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n"
              "char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n");
    writePicture("fonts/digits.png", 20, 10, GREEN);
    ui::TextBMFont* text = ui::TextBMFont::create("1221", "fonts/digits.fnt");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isFontLoaded());
    EXPECT_EQ(text->getContentSize(), Size(40, 10));
    text->setPosition(20, 5);
    EXPECT_EQ(pixelOf(text, 40, 10, 35, 5), GREEN);
    text->setString("1");
    EXPECT_EQ(text->getContentSize(), Size(10, 10));
}

TEST_F(WidgetKinds, ButtonTitleIsCentredOnTheButton) {
    ui::Button* button = ui::Button::create("ui/blue.png");
    button->setTitleText("OK");
    button->setTitleFontSize(12);
    button->setTitleColor({255, 0, 0});
    EXPECT_EQ(button->getTitleText(), "OK");
    EXPECT_EQ(button->getContentSize(), Size(40, 20)) << "the title does not change the size";
    button->setPosition(20, 10);
    // Somewhere in the middle the red title covers the blue picture.
    bool anyRed = false;
    // Where the strokes of the letters fall depends on the font, so the middle of the row is
    // searched, with bounds loose enough for blended edges.
    for (int x = 10; x < 30 && !anyRed; ++x) {
        const Color4B c = pixelOf(button, 40, 20, x, 10);
        anyRed = c.r > 150 && c.b < 100;
    }
    EXPECT_TRUE(anyRed);
    // The corner lies outside the centred title and must still show the picture.
    EXPECT_EQ(pixelOf(button, 40, 20, 1, 1), BLUE);
    auto* copy = dynamic_cast<ui::Button*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTitleText(), "OK");
    EXPECT_EQ(copy->getTitleColor(), Color3B(255, 0, 0));
}

}  // namespace
}  // namespace engine::testing
