// The fitting room (window 47), the first step of a tailoring order: the customer stands beside
// a wish bubble, the player dresses the figure in a cloth of the ordered class and a fabric, then
// traces the five measuring lines on the figure and goes on to the fabric step; or turns the
// order down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

class ClothRender;

class FittingRoomForm : public Form {
  public:
    enum FITTING_MODE : int {
        FITTING_MODE_FIT = 0,
        FITTING_MODE_MEASURE = 1,
    };

    FittingRoomForm();
    bool init() override;
    // A new fitting room in a scene of its own; the shop builds it through the game scene.
    static engine::Scene* scene();

    // The lock badges of both lists, again from the saved unlocks ("ENotify_Refresh").
    void refresh(engine::Ref* sender) override;

    // ---- Fitting ---------------------------------------------------------------------------
    void showFittingMode();
    // A cloth of the list becomes the chosen one; the fabric list is rebuilt in its shape and
    // the first fabric is chosen with it.
    void onClothUseCallback(int clothID);
    // The fabric dresses the figure and the check mark tells whether the order is matched;
    // showNext shows the next-step button.
    void onMaterialUseClickCallback(int materialID, bool showNext);
    // The chosen cloth goes to the current job and the fabric step opens.
    void showGameOver();

    // ---- Measuring -------------------------------------------------------------------------
    void showMeasureMode();
    void finishMeasure();
    // The hand slides along the line to trace next.
    void onScheduleGuide(float delta);
    void showGuide();
    // Hides the hint's hands and drops every schedule of the screen (the pending hint).
    void cancelGuide();

    static constexpr const char* LAYOUT_FILE = "ui/UI_FittingRoom.csb";
    static constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
    static constexpr int LINE_COUNT = 5;
    // A stroke counts when it starts this close to the line's first dot and ends this close to
    // its second one.
    static constexpr float STROKE_REACH = 200.0f;
    static constexpr float FIGURE_SCALE_FIT = 0.45f;
    static constexpr float FIGURE_SCALE_MEASURE = 0.6f;
    static constexpr float FIGURE_MOVE_SECONDS = 0.5f;
    static constexpr float VALUE_JUMP_SECONDS = 0.5f;
    static constexpr float VALUE_JUMP_HEIGHT = 50.0f;
    static constexpr float VALUE_FLIGHT_SECONDS = 1.0f;
    static constexpr float GUIDE_DELAY = 0.5f;
    static constexpr float WISH_SCALE = 0.6f;
    // Once the customer is measured, Next stands this far in from the window's right edge.
    static constexpr float NEXT_RIGHT_INSET = 60.0f;
    static constexpr int SOUND_STEP_DONE = 41;
    // The five lines' localisation keys, by line index.
    static const char* lineNameKey(int line);

    // What tests look at.
    int getMode() const { return mode_; }
    int getLineIndex() const { return lineIndex_; }
    // Lines this customer can be measured on: five, or fewer when the role gives fewer measures.
    int getLineCount() const { return lineCount_; }
    bool isBusy() const { return busy_; }
    int getOrderedClothID() const { return orderedClothID_; }
    int getChosenClothID() const { return chosenClothID_; }
    int getChosenMaterialID() const { return chosenMaterialID_; }
    engine::ui::Widget* getFigure() const { return figure_; }
    engine::ui::Widget* getWishBubble() const { return wishBubble_; }
    engine::ui::Widget* getCheckMark() const { return checkMark_; }
    engine::ui::Widget* getNextButton() const { return nextButton_; }
    engine::ui::Widget* getDenyButton() const { return denyButton_; }
    engine::ui::Widget* getMask() const { return mask_; }
    engine::ui::Widget* getBoard() const { return board_; }
    engine::ui::ListView* getClothList() const { return clothList_; }
    engine::ui::ListView* getMaterialList() const { return materialList_; }
    ClothRender* getGarment() const { return garment_; }
    // The line's end points in world space; zero when the figure has no such line.
    engine::Vec2 lineDotWorld(int line, int dot) const;

  protected:
    ~FittingRoomForm() override;

  private:
    bool createUI();
    // Without a current customer or a figure layout that loads there is no figure: the fitting
    // works without it and the measuring finishes at once.
    void buildFigure();
    void buildWish();
    using RowTouchHandler = void (FittingRoomForm::*)(engine::Ref*,
                                                      engine::ui::Widget::TouchEventType);
    // The list's "Panel_Row_Item", held, and the list emptied; null (with one line) without it.
    engine::RefPtr<engine::ui::Widget> takeRowTemplate(engine::ui::ListView* list,
                                                       const char* what);
    // A clone of the template at the end of the list: the row and its "Img_Icon" tagged with
    // the record's id, the badges hidden, the icon touchable with handler. Answers the icon;
    // null when the row has none.
    engine::ui::Widget* appendRow(engine::ui::ListView* list, engine::ui::Widget* rowTemplate,
                                  int id, RowTouchHandler handler);
    void fillClothList();
    void prepareMaterialList();
    void dressFigure();
    void onTouchCloth(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchMaterial(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void pressRowIcon(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                      std::function<void(int)> choose);
    void onTouchNext(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchDeny(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void chooseCloth(int clothID);
    void onTouchMask(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void judgeStroke();
    void countStroke(int line);
    void landValue(int line);
    void scheduleGuide();
    // The figure moves and scales there, then done (at once without a figure).
    void moveFigure(const engine::Vec2& to, float scale, std::function<void()> done);
    engine::ui::Widget* lineWidget(int line) const;
    engine::ui::Widget* boardText(const char* format, int line) const;
    // Five measures, or as many leading lines as the role's measures and the figure's lines give.
    int countMeasurableLines() const;

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* gamePanel_ = nullptr;
    engine::ui::Widget* toolsPanel_ = nullptr;
    engine::ui::Widget* figure_ = nullptr;
    engine::ui::Widget* wishBubble_ = nullptr;
    engine::ui::Widget* checkMark_ = nullptr;
    engine::ui::Widget* nextButton_ = nullptr;
    engine::ui::Widget* denyButton_ = nullptr;
    engine::ui::Widget* mask_ = nullptr;
    engine::ui::Widget* board_ = nullptr;
    engine::ui::Widget* clothTray_ = nullptr;
    engine::ui::Widget* materialTray_ = nullptr;
    engine::ui::Widget* dot1_ = nullptr;
    engine::ui::Widget* dot2_ = nullptr;
    engine::ui::Text* valueText_ = nullptr;
    ClothRender* garment_ = nullptr;
    engine::ui::ListView* clothList_ = nullptr;
    engine::ui::ListView* materialList_ = nullptr;
    // Held: it is out of the list, and every cloth choice clones it once per fabric.
    engine::RefPtr<engine::ui::Widget> materialRowTemplate_;
    std::vector<int> measures_;
    int orderedClothID_ = 0;
    int chosenMaterialID_ = 0;
    int chosenClothID_ = 0;
    engine::Vec2 strokeStart_;
    engine::Vec2 strokeEnd_;
    int mode_ = FITTING_MODE_FIT;
    int lineIndex_ = 0;
    int lineCount_ = 0;
    bool busy_ = false;
};
