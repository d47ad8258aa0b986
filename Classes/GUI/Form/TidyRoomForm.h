// The tidy-room chore of even game days: six clothes from the laundry tray go onto the free
// hangers and stand hangers, then the hats of a second tray onto the head stand and the pegs of
// the wall; the praise popup's close returns to the hall, which counts the chore.
#pragma once

#include <vector>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

class FittingRoomModel;

namespace engine {
class Scene;
}

class TidyRoomForm : public Form {
  public:
    // The record classes of "config/FittingRoom.json" and what each goes onto.
    enum TIDY_CLASS : int {
        TIDY_CLASS_STAND_CLOTHES = 0,  // a free stand hanger
        TIDY_CLASS_CLOTHES = 1,        // a free hanger
        TIDY_CLASS_HEAD_HAT = 2,       // the head stand
        TIDY_CLASS_WALL_HAT = 3,       // the wall's peg of the record's Index
    };

    TidyRoomForm();
    bool init() override;
    // A set-up screen, autoreleased; null when the set-up fails.
    static TidyRoomForm* createInst();
    // A new screen in a scene of its own; the shop itself builds it through the game scene.
    static engine::Scene* scene();

    // True when no tray item of the current step is still shown.
    bool checkIsDirtyClear() const;

    static constexpr const char* LAYOUT_FILE = "ui/UI_TidyRoom.csb";
    static constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
    static constexpr int HANGER_COUNT = 4;
    static constexpr int STAND_HANGER_COUNT = 2;
    static constexpr int STAND_CLOTHES_PER_VISIT = 2;
    static constexpr int CLOTHES_PER_VISIT = 4;
    static constexpr int HEAD_HATS_PER_VISIT = 1;
    // The clothes tray holds one item for each piece of clothing of a visit.
    static constexpr int CLOTH_TRAY_ITEMS = STAND_CLOTHES_PER_VISIT + CLOTHES_PER_VISIT;
    static constexpr float HOME_SECONDS = 0.2f;
    static constexpr float NEXT_DELAY = 0.3f;
    static constexpr int PARTICLE_Z = 10;

    // What tests look at.
    int getStep() const { return step_; }
    const std::vector<engine::ui::Widget*>& getHangers() const { return hangers_; }
    const std::vector<engine::ui::Widget*>& getStandHangers() const { return standHangers_; }
    const std::vector<engine::ui::Widget*>& getTargets() const { return targets_; }
    const std::vector<engine::ui::Widget*>& getTrayItems() const { return trayItems_; }
    engine::ui::Widget* getRoot() const { return root_; }
    int getGameOverCount() const { return gameOverCount_; }

  protected:
    ~TidyRoomForm() override;

  private:
    bool createUI();
    void playStep1();
    void playStep2();
    // Puts the records on the tray's "Img_Item_%d" in order, each with the step's handler;
    // the tray's other items are hidden.
    void fillTray(engine::ui::Widget* tray, const std::vector<FittingRoomModel*>& records,
                  void (TidyRoomForm::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType));
    // The records of a class drawn at random, or none (logged) when it holds too few.
    static std::vector<FittingRoomModel*> drawRecords(int classID, int count);
    void onTouchClothItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchHatItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The handlers' shared part: the jump on began, the follow on moved and the way home on
    // release. True for a move of an item still in play, which may then be placed.
    bool dragItem(engine::ui::Widget* item, engine::ui::Widget::TouchEventType type,
                  engine::ui::Widget* hintTarget);
    void placeCloth(engine::ui::Widget* item);
    void placeHat(engine::ui::Widget* item);
    // The item goes home hidden and untouchable, and its slot shows the record's picture.
    void putAway(engine::ui::Widget* item, engine::ui::Widget* slot);
    // The free targets that take an item of this class in step 1.
    std::vector<engine::ui::Widget*> freeClothTargets(int classID) const;
    // The target of a hat of this class in step 2; null for any other class.
    engine::ui::Widget* hatTarget(int classID) const;
    // The picture that shows a placed hat: the head stand's "Img_HoldPace" or the wall's
    // "Img_Needle_<Index>"; null when the layout has none.
    engine::ui::Widget* hatSlot(const FittingRoomModel* record) const;
    void showGameOver();
    void onTouchNext(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    static void finishChore();

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* content_ = nullptr;
    engine::ui::Widget* tools_ = nullptr;
    engine::ui::Widget* clothTray_ = nullptr;
    engine::ui::Widget* hatTray_ = nullptr;
    engine::ui::Widget* headStand_ = nullptr;
    engine::ui::Widget* wall_ = nullptr;
    std::vector<engine::ui::Widget*> hangers_;
    std::vector<engine::ui::Widget*> standHangers_;
    std::vector<engine::ui::Widget*> targets_;
    std::vector<engine::ui::Widget*> trayItems_;
    int step_ = 0;
    int gameOverCount_ = 0;
};
