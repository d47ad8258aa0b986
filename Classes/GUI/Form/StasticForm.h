// The end-of-day statistics board: one row per customer of the day, with the customer's head
// icon and the coins earned, read from the four day records; its only button closes it.
#pragma once

#include <functional>
#include <string>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

// The hall's order at closing time: create, setCallfunc, show. Closing plays the board's close
// animation, then the callback runs (once), then the board's layout leaves the form.
class StasticForm : public Form {
  public:
    // Constructed, set up and autoreleased; null when the set-up fails.
    static StasticForm* create();

    // The form's set-up, then the board (createUI).
    bool init() override;
    // Only the base's: the board closes through its button.
    void closeForm(engine::Ref* sender) override;

    void setCallfunc(std::function<void()> callfunc) { callfunc_ = std::move(callfunc); }
    // Adds the board to the running game scene as a popup at z-order 10; with no game scene
    // running, one warning and nothing shown.
    void show();

    // The record of day row 1 to 4 read as role id and coins; false when it is empty or does
    // not hold two numbers.
    static bool readDayRecord(const std::string& record, int& roleId, int& coins);

    static constexpr const char* LAYOUT_FILE = "ui/UI_DailyStastic.csb";
    static constexpr int DAY_ROWS = 4;
    static constexpr int POPUP_Z_ORDER = 10;
    static constexpr float BOARD_RAISE = 50.0f;
    static constexpr float CLOSE_BUTTON_REST = 0.5f;

    // What tests look at.
    engine::ui::Widget* getRoot() const { return root_; }

  protected:
    StasticForm();
    ~StasticForm() override;

  private:
    bool createUI();
    void fillRow(int row, engine::ui::Widget* item);
    void onTouchClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::function<void()> callfunc_;
    engine::ui::Widget* root_ = nullptr;  // the loaded layout, a child until the board closes
    bool closing_ = false;
};
