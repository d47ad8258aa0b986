// The popup test fixture.
#include "PopupTestFixture.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace game::test {

namespace {

// The effects the popups play, as "config/Sound.json" names their files.
const struct {
    int id;
    const char* file;
} SOUNDS[] = {
    {6, "sound/effect/sfx_button.ogg"},
    {68, "sound/effect/sfx_item_obtained.ogg"},
    {69, "sound/effect/sfx_popup.ogg"},
};

}  // namespace

void PopupTestFixture::SetUpTestSuite() {
    // Made once for the whole suite and shared by its tests. The tones carry the same names as the
    // SOUNDS table, which effectsPlayed() uses to turn files back into ids.
    sounds_ = std::make_unique<engine::test::SoundFiles>();
    for (const auto& sound : SOUNDS) {
        sounds_->makeTone({.name = sound.file, .frames = 441});
    }
}

void PopupTestFixture::TearDownTestSuite() {
    sounds_.reset();
}

void PopupTestFixture::SetUp() {
    FormTestFixture::SetUp();
    engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
    // The lambda captures nothing: sounds_ is static and is read at each lookup, so it must exist
    // for as long as effects are played.
    engine::AudioEngine::getInstance()->setPathResolver(
        [](const std::string& name) { return sounds_->resolve(name); });
    engine::Application::setDeviceLanguageCode("en");
    // Each test starts with no ad ready; one that needs an ad calls setNativeAdReady(true) itself.
    setNativeAdReady(false);
    answerHost("showNativeAd", "(IIII)V");
    answerHost("hideNativeAd", "()V");
    answerHost("comment", "()V");
}

void PopupTestFixture::TearDown() {
    FormTestFixture::TearDown();
    // The language code is static state, so a test that called useChinese() would otherwise pass
    // its choice on.
    engine::Application::setDeviceLanguageCode("");
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
}

void PopupTestFixture::setNativeAdReady(bool ready) {
    answerHost("hasNaiveAd", "()Z", ready);
}

std::vector<std::vector<int>> PopupTestFixture::nativeAdRequests() {
    std::vector<std::vector<int>> requests;
    for (const auto& call : host().calls()) {
        // Other host calls are skipped, so a show, a hide and a show give two entries, each with
        // the four integers of the "(IIII)V" signature.
        if (call.methodName != "showNativeAd") {
            continue;
        }
        std::vector<int> rect;
        for (const engine::JavaValue& value : call.arguments) {
            rect.push_back(std::get<int32_t>(value));
        }
        requests.push_back(rect);
    }
    return requests;
}

void PopupTestFixture::tap(engine::Node* widget) {
    tapAt(worldCentre(widget));
}

void PopupTestFixture::tapAt(const engine::Vec2& world) {
    // No frame is stepped between the two touches.
    engine::InputInjector::touchDown(world);
    engine::InputInjector::touchUp(world);
}

engine::ui::Widget* PopupTestFixture::widget(engine::Node* root, const std::string& name) {
    engine::ui::Widget* found = engine::ui::findWidgetByName(root, name);
    // Not fatal: the failure is recorded and null still goes back to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void PopupTestFixture::addScreenBehind(int zOrder) {
    auto* behind = engine::ui::Button::create();
    // Turned off before the size is set; otherwise the button would take its size from its
    // content, and it has no image.
    behind->ignoreContentAdaptWithSize(false);
    behind->setContentSize(engine::Director::getInstance()->getWinSize());
    behind->setAnchorPoint(engine::Vec2::ZERO);
    behind->setTouchEnabled(true);
    behind->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Only a finished press adds one; touch begin, move and cancel add nothing.
        behindPresses_ += type == engine::ui::Widget::TouchEventType::Ended ? 1 : 0;
    });
    scene()->addChild(behind, zOrder);
}

std::vector<int> PopupTestFixture::effectsPlayed() {
    std::vector<int> ids;
    for (const engine::AudioCall& call : audioRecorder().calls()) {
        if (call.kind != engine::AudioCallKind::PlayEffect) {
            continue;
        }
        // A file outside the table stays in the list as -1, so order and count hold: popup,
        // unknown, button gives {69, -1, 6}.
        int id = -1;
        for (const auto& sound : SOUNDS) {
            if (call.file == sound.file) {
                id = sound.id;
            }
        }
        ids.push_back(id);
    }
    return ids;
}

void PopupTestFixture::useChinese() {
    engine::Application::setDeviceLanguageCode("zh_CN");
}

}  // namespace game::test
