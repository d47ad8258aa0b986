// The toolbox's localised texts and images by the device language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/GTools.h"
#include "GameTestFixture.h"
#include "engine/platform/Application.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// Checks that a row of the localisation table gives its Chinese or its English column by the
// device language code, whether it is read as a string, put into a button's caption or loaded as
// an image view's texture. SetUp fills the test content with the tables and two real picture
// files, then each test sets a language code, calls GTools and looks at the string or widget. The
// language code is state shared by the whole process, so TearDown clears it before the base
// fixture is taken down.
class GToolsLocalTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Opening a missing table logs a warning, so the tables these tests have no rows for are
        // written as empty arrays.
        for (const char* table : {"Item", "Role", "FittingRoom", "Showcase", "Skins", "Avatar",
                                  "ClothClass", "Cloth", "Material", "Chips", "Lines", "Fastener",
                                  "Decoration", "Canvas", "GiftBox", "DailyTask", "LoginReward"}) {
            writeContent(std::string("config/") + table + ".json", "[]");
        }
        writeContent("config/Localize.json", R"([
          {"ItemKey": "Txt_Msg_Yes", "ClassID": 0, "English": "Yes", "Chinese": "是"},
          {"ItemKey": "Img_Title", "ClassID": 1, "English": "ui/title_en.png",
           "Chinese": "ui/title_cn.png"}
        ])");
        // The pictures must be real PNG data, because the image test also expects the texture to
        // load and not just the path to change.
        auto* picture = new engine::Image();
        picture->initWithSize(4, 2);
        const std::vector<uint8_t> png = picture->encode(engine::ImageFormat::Png);
        picture->release();
        const std::string bytes(png.begin(), png.end());
        writeContent("ui/title_en.png", bytes);
        // Both languages get the same bytes; only the file name tells which one was chosen.
        writeContent("ui/title_cn.png", bytes);
    }
    void TearDown() override {
        engine::Application::setDeviceLanguageCode("");
        GameTestFixture::TearDown();
    }
    // A button-like widget with its caption somewhere below it.
    static engine::Node* buttonWithCaption(engine::ui::Text** caption) {
        engine::Node* button = engine::Node::create();
        engine::Node* panel = engine::Node::create();
        *caption = engine::ui::Text::create();
        (*caption)->setName("Txt_Local");
        (*caption)->setString("unchanged");
        // The caption is a grandchild of the button, so a lookup among the direct children alone
        // would not find it.
        panel->addChild(*caption);
        button->addChild(panel);
        return button;
    }
};

TEST_F(GToolsLocalTest, TextsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* text;
    };
    // A region and an encoding after the language do not matter: "zh_CN.UTF-8" still selects
    // Chinese. French has no column of its own and gets English.
    for (const Case& c : {Case{"zh_CN.UTF-8", "是"}, Case{"en_GB", "Yes"}, Case{"fr", "Yes"}}) {
        engine::Application::setDeviceLanguageCode(c.language);
        EXPECT_EQ(GTools::getLocalInfo("Txt_Msg_Yes"), c.text) << c.language;
        engine::ui::Text* caption = nullptr;
        engine::Node* button = buttonWithCaption(&caption);
        GTools::setLocalText(button, "Txt_Msg_Yes");
        EXPECT_EQ(caption->getString(), c.text) << c.language;
    }
}

TEST_F(GToolsLocalTest, MissingKeyOrCaptionChangesNothing) {
    EXPECT_EQ(GTools::getLocalInfo("Txt_None"), "");
    engine::ui::Text* caption = nullptr;
    engine::Node* button = buttonWithCaption(&caption);
    // An unknown key looks up as an empty text, yet the caption must keep its old string and not
    // be blanked.
    GTools::setLocalText(button, "Txt_None");
    EXPECT_EQ(caption->getString(), "unchanged");
    // A button without a caption and null widgets are accepted; these calls pass simply by
    // returning.
    GTools::setLocalText(engine::Node::create(), "Txt_Msg_Yes");
    GTools::setLocalText(nullptr, "Txt_Msg_Yes");
    GTools::setLocalImage(nullptr, "Img_Title");
}

TEST_F(GToolsLocalTest, ImagesFollowTheDeviceLanguage) {
    engine::ui::ImageView* title = engine::ui::ImageView::create();
    engine::Application::setDeviceLanguageCode("zh");
    GTools::setLocalImage(title, "Img_Title");
    EXPECT_EQ(title->getTextureFile(), "ui/title_cn.png");
    EXPECT_TRUE(title->isTextureLoaded());
    engine::Application::setDeviceLanguageCode("en");
    GTools::setLocalImage(title, "Img_Title");
    EXPECT_EQ(title->getTextureFile(), "ui/title_en.png");
    // An unknown image key leaves the texture of the previous call in place.
    GTools::setLocalImage(title, "Img_None");
    EXPECT_EQ(title->getTextureFile(), "ui/title_en.png");
}

}  // namespace
