// A small scene for the item widget: an item image with its render image, block and tips, two
// targets, a timeline with every animation and the "OnHit" event, the prop's record per test,
// tones for the sounds it plays, and a derived item that fills in what the widget needs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Entity/PropModel.h"
#include "FormTestFixture.h"
#include "GUI/Item/ItemWidget.h"
#include "SoundFiles.h"
#include "engine/base/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutDescription.h"

namespace game::test {

// Sound ids of "config/Sound.json" the fixture's records use: touch, trigger, release, skeletal.
inline constexpr int SOUND_PICK = 25;
inline constexpr int SOUND_IRON = 27;
inline constexpr int SOUND_DONE = 21;
inline constexpr int SOUND_FINISH = 19;

// What a derived class of the game would fill in: the record, the render image, the timeline,
// the tips and a touch manager in the scene; its touch box covers the window, so every tap
// counts as a tap on the item.
class FixtureItem : public ItemWidget {
  public:
    static FixtureItem* create(engine::ui::ImageView* image, PropModel* model,
                               const engine::ui::TimelineDescription& timeline,
                               engine::Node* scene);
    void doWidget() override;

  protected:
    FixtureItem() : ItemWidget(GAME_ITEM_TYPE_PROP) {}

  private:
    PropModel* fixtureModel_ = nullptr;
    std::shared_ptr<const engine::ui::TimelineDescription> fixtureTimeline_;
    engine::Node* scene_ = nullptr;
};

struct PropFields {
    int aniType = 1;
    int triggerType = 1;
    int gestureID = 0;
    std::string sounds = "{25,27,21,19}";
    int soundTriggerType = 0;
    int standScale = 100;  // percent
    int touchScale = 120;
};

class ItemWidgetFixture : public FormTestFixture {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds the scene and an item driven by a record of these fields; targets are added by
    // the test.
    FixtureItem* makeItem(const PropFields& fields);
    engine::ui::Widget* widget(const std::string& name) const;
    engine::ui::ImageView* itemImage() const;
    engine::ui::Widget* targetA() const { return widget("Img_Target_A"); }
    engine::ui::Widget* targetB() const { return widget("Img_Target_B"); }

    // Touches at world points; the wall clock moves by milliseconds before the finger lifts.
    void press(const engine::Vec2& at);
    void drag(const engine::Vec2& to);
    void lift(const engine::Vec2& at, int milliseconds = 300);
    // A stroke of 300 ms down the left of the window, away from the item and the targets.
    void stroke();
    // The ids of the sounds played as effects so far, and whether each was looped.
    std::vector<int> effectsPlayed() const;
    std::vector<bool> effectLoops() const;
    size_t effectStops() const;
    // The callbacks heard so far, by name.
    std::vector<std::string> heard;
    void clearHeard() { heard.clear(); }

    engine::ManualClock clock_{1000.0};
    engine::Node* root_ = nullptr;
    std::unique_ptr<PropModel> model_;
    FixtureItem* item_ = nullptr;

  private:
    static inline std::unique_ptr<engine::test::SoundFiles> sounds_;
};

}  // namespace game::test
