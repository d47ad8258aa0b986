// The popups' tests run on the game's own content (res/), with short tones for the sounds they
// play, a host that answers the ad calls, taps at widgets and the sounds heard by id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FormTestFixture.h"
#include "SoundFiles.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace game::test {

class PopupTestFixture : public FormTestFixture {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Whether the host has a native ad ready ("hasNaiveAd").
    void setNativeAdReady(bool ready);
    // The rectangles asked for with "showNativeAd", in order.
    std::vector<std::vector<int>> nativeAdRequests();

    // A finished tap (down and up) at the middle of the widget's world box.
    static void tap(engine::Node* widget);
    static void tapAt(const engine::Vec2& world);
    // The widget of that name under root; fails the test when there is none.
    static engine::ui::Widget* widget(engine::Node* root, const std::string& name);
    // A button over the whole window at zOrder, standing for the screen behind the popups; its
    // finished presses count in behindPresses_.
    void addScreenBehind(int zOrder = 0);

    // The sound ids played as effects so far, in order (from the files of "config/Sound.json").
    static std::vector<int> effectsPlayed();

    // Chinese device language for the rest of the test.
    static void useChinese();

    int behindPresses_ = 0;

  private:
    static inline std::unique_ptr<engine::test::SoundFiles> sounds_;
};

}  // namespace game::test
