// The hint overlay: a hand that slides, follows a traced line or taps, an upward indicator and
// a pulsing circle, shown and hidden by every screen through the form registry.
#pragma once

#include <string>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/base/Vec2.h"

// The game scene creates it once (z-order 2, above the work screen) and keeps it; screens
// reach it with find(), through UIManager::findForm(WINDOW_ID_GUIDE). It never takes a touch and
// never hears the back key. Positions are in the overlay's own space, which is the scene's. A part
// whose animation record or file is missing is left out: showing or hiding it does nothing.
class UIGuideForm : public Form {
  public:
    UIGuideForm();
    // Constructed, set up and autoreleased; null when the set-up fails.
    static UIGuideForm* create();
    // The game scene's overlay from the form registry; null while there is none.
    static UIGuideForm* find();
    // The base set-up, then "ui/UI_Guide.csb" and the four parts, all hidden.
    bool init() override;

    // The track hand jumps to from, moves to to at 400 points a second, rests 1 s, forever.
    void showSlideGuide(const engine::Vec2& from, const engine::Vec2& to);
    // The same along every point in order; fewer than two points do nothing.
    void showTrackGuide(const std::vector<engine::Vec2>& points);
    // The track hand swings from 100 points left of point to 100 right and back, 0.5 s each.
    void showSwipeGuide(const engine::Vec2& point);
    void showClick(const engine::Vec2& point);
    void showIndicator(const engine::Vec2& point);
    void showCircle(const engine::Vec2& point);

    // Hides the track hand only: its movement keeps running unseen.
    void hideGuide();
    // Stops the track hand's movement and every action of it, and hides it.
    void hideTrack();
    void hideClick();
    void hideIndicator();
    void hideCircle();
    // Everything hidden; the track hand also stops.
    void autoHideGuide();

    static constexpr int ACTION_TAG_TRACK = 1000;
    static constexpr float TRACK_SPEED = 400.0f;  // points per second
    static constexpr float TRACK_REST_SECONDS = 1.0f;
    static constexpr float SWIPE_REACH = 100.0f;
    static constexpr float SWIPE_SECONDS = 0.5f;
    static constexpr int ANI_ID_HAND = 1;
    static constexpr int ANI_ID_INDICATOR = 2;
    static constexpr int ANI_ID_CIRCLE = 30;

    // The parts, for tests; null when left out.
    engine::Node* getTrackHand() const { return trackHand_; }
    engine::Node* getClickHand() const { return clickHand_; }
    engine::Node* getIndicator() const { return indicator_; }
    engine::Node* getCircle() const { return circle_; }

  private:
    // A hidden animated node of the animation list playing `timeline` in a loop, added to the
    // overlay; null (with one warning) when the record or its file is missing.
    engine::Node* addPart(int aniId, const std::string& timeline, const char* part);
    static void showAt(engine::Node* part, const engine::Vec2& point);
    static void hide(engine::Node* part);
    void runTrackMovement(const std::vector<engine::Vec2>& points);

    // Children of the overlay.
    engine::Node* trackHand_ = nullptr;
    engine::Node* clickHand_ = nullptr;
    engine::Node* indicator_ = nullptr;
    engine::Node* circle_ = nullptr;
};
