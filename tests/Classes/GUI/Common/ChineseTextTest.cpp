// The game's Chinese texts with its own content: every message box drawn on a Chinese device
// shows each character from a font, never as an empty glyph box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/MessageList.h"
#include "FormTestFixture.h"
#include "GUI/Common/AlertDialog.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontFace.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class ChineseTextTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
        engine::Application::setDeviceLanguageCode("zh");
        answerHost("hasNaiveAd", "()Z", false);
        answerHost("hideNativeAd", "()V");
    }
    void TearDown() override {
        engine::Application::setDeviceLanguageCode("en");
        engine::TextureCache::reset();
        engine::render_detail::FontFace::closeAll();
        FormTestFixture::TearDown();
    }
    // The texts of every Text widget under node that shows, with the boxes their labels drew.
    static void collectTexts(engine::Node* node, std::vector<std::pair<std::string, int>>& texts) {
        if (!node->isVisible()) {
            return;
        }
        if (auto* text = dynamic_cast<engine::ui::Text*>(node);
            text != nullptr && !text->getString().empty()) {
            texts.emplace_back(text->getString(),
                               text->getVirtualRenderer()->getMissingGlyphCount());
        }
        for (engine::Node* child : node->getChildren()) {
            collectTexts(child, texts);
        }
    }
};

bool hasChinese(const std::string& text) {
    // Every CJK character of the Basic Multilingual Plane starts with a byte of 0xE3 to 0xE9.
    for (unsigned char c : text) {
        if (c >= 0xE3 && c <= 0xE9) {
            return true;
        }
    }
    return false;
}

TEST_F(ChineseTextTest, EveryMessageBoxDrawsEachChineseCharacterFromAFont) {
    int chineseTexts = 0;
    for (int msgID = 0; msgID < 100; ++msgID) {
        if (MessageList::getInstance()->getMessageByID(msgID) == nullptr) {
            continue;
        }
        for (bool confirm : {true, false}) {
            SCOPED_TRACE("message " + std::to_string(msgID) + (confirm ? " yes/no" : " ok"));
            AlertDialog* box = AlertDialog::createDialog(msgID, confirm, nullptr);
            ASSERT_NE(box, nullptr);
            box->show();
            stepFrames(13);
            engine::RenderTexture* target = engine::RenderTexture::create(960, 640);
            target->begin();
            target->visit(scene());
            target->end();

            std::vector<std::pair<std::string, int>> texts;
            collectTexts(box, texts);
            EXPECT_FALSE(texts.empty());
            for (const auto& [text, boxes] : texts) {
                EXPECT_EQ(boxes, 0) << "\"" << text << "\" draws empty glyph boxes";
                chineseTexts += hasChinese(text) ? 1 : 0;
            }
            box->removeFromParent();
        }
    }
    EXPECT_GT(chineseTexts, 10) << "the boxes show the Chinese texts";
}

}  // namespace
}  // namespace game::test
