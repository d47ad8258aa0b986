// The match contest: for 60 s yarn balls and bombs fall, the basket catches them along the
// bottom, and the score lights up to three stars; then a fail dialog or a podium and a reward.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class ImageView;
class LoadingBar;
}  // namespace ui
}  // namespace engine

// One kind of falling item: its picture, how slowly it falls and what a catch is worth.
struct MatchLevelData {
    int id;
    const char* image;
    float fallFactor;  // the fall takes fallFactor x 3 s
    float score;       // applied as an integer; 0 or less makes the item a bomb
};

class MatchGameForm : public Form {
  public:
    enum MATCH_STATE : int {
        MATCH_STATE_READY = 0,  // the countdown
        MATCH_STATE_PLAYING = 1,
        MATCH_STATE_OVER = 2,
    };
    // Basket movement.
    enum MATCH_DIRECTION : int {
        MATCH_DIRECTION_LEFT = 0,
        MATCH_DIRECTION_RIGHT = 1,
        MATCH_DIRECTION_NONE = 2
    };

    // The three places of the podium, from the final score; none below the winning score.
    enum MATCH_PLACE : int {
        MATCH_PLACE_NONE = 0,
        MATCH_PLACE_FIRST = 1,
        MATCH_PLACE_SECOND = 2,
        MATCH_PLACE_THIRD = 3
    };

    // What a winning band pays: the chance of a showcase product (a draw of rand() % 100 at most
    // itemChance) and otherwise coins of minCoins + rand() % coinSpread.
    struct RewardBand {
        MATCH_PLACE place;
        const char* medal;
        int itemChance;
        int minCoins;
        int coinSpread;
    };

    MatchGameForm();
    bool init() override;
    // A set-up screen, autoreleased; null when the set-up fails.
    static MatchGameForm* createInst();
    // A new screen in a scene of its own; the shop itself builds it through the game scene.
    static engine::Scene* scene();

    void startGame();
    // Score + points, kept within 0 to 100, with the flying text, the bar and the stars.
    void addScores(int points);
    // Redraws the clock.
    void refresh(engine::Ref* sender) override;
    // From "ENotify_PauseGame" and the pause button; only while playing.
    void showPauseLayer(engine::Ref* sender);
    void pauseGame();
    void resumeGame();
    // The outcome, once: the fail dialog below WIN_SCORE, else the podium and the reward.
    void showGameOver();

    static MATCH_PLACE placeForScore(int score);
    // The band of a winning place; null for MATCH_PLACE_NONE.
    static const RewardBand* bandForPlace(MATCH_PLACE place);

    static constexpr const char* LAYOUT_FILE = "ui/UI_Match_Game.csb";
    static constexpr const char* COUNTDOWN_FILE = "ui/UI_Match_CutDown_Ani.csb";
    static constexpr const char* PAUSE_FILE = "ui/UI_Match_GamePause.csb";
    static constexpr const char* RESULT_FILE = "ui/UI_Match_Result.csb";
    static constexpr const char* REWARD_FILE = "ui/UI_Match_Reward.csb";
    static constexpr const char* COUNTDOWN_ANIMATION = "animation0";
    static constexpr const char* FINISH_PARTICLE = "animation/effect_wancheng.plist";
    static constexpr const char* BOMB_PICTURE = "imgs/match/ui_match/ani_bomb.png";
    static constexpr const char* SCORE_FONT = "fonts/ARLRDBD.TTF";
    // The names falling items carry, so that plays can find them.
    static constexpr const char* BALL_NAME = "Img_Ball";
    static constexpr const char* BOMB_NAME = "Img_Bomb";

    static constexpr MatchLevelData MATCH_LEVEL_DATAS[] = {
        {0, "imgs/match/ui_match/zorvek_xianqiu_xiao.png", 1.0f, 2.0f},
        {1, "imgs/match/ui_match/zorvek_xianqiuzhong.png", 1.5f, 4.0f},
        {2, "imgs/match/ui_match/zorvek_xianqiuda.png", 2.0f, 6.0f},
        {3, "imgs/match/ui_match/zorvek_bisai_zhadan_02.png", 1.0f, -4.0f},
        {4, "imgs/match/ui_match/zorvek_bisai_zhadan_01.png", 2.0f, -8.0f},
    };
    static constexpr RewardBand REWARD_BANDS[] = {
        {MATCH_PLACE_FIRST, "imgs/match/ui_match/zorvek_lingjiang_jiangzhang01.png", 59, 110, 30},
        {MATCH_PLACE_SECOND, "imgs/match/ui_match/zorvek_lingjiang_jiangzhang02.png", 39, 90, 30},
        {MATCH_PLACE_THIRD, "imgs/match/ui_match/zorvek_lingjiang_jiangzhang03.png", 24, 80, 20},
    };

    static constexpr int GAME_SECONDS = 60;
    static constexpr int MAX_SCORE = 100;
    static constexpr int WIN_SCORE = 60;
    static constexpr int SECOND_SCORE = 75;
    static constexpr int FIRST_SCORE = 90;
    static constexpr int FAST_WAVE_SCORE = 30;
    static constexpr float TICK_INTERVAL = 0.05f;
    static constexpr float FALL_SECONDS = 3.0f;
    static constexpr float ITEM_STAGGER = 0.2f;
    static constexpr float BASKET_STEP = 5.0f;
    static constexpr float BASKET_MARGIN = 50.0f;
    static constexpr float BASKET_DEAD_ZONE = 20.0f;
    static constexpr float FALLEN_Y = -30.0f;
    static constexpr float GAME_OVER_DELAY = 1.0f;
    static constexpr float SUCCESS_DELAY = 1.0f;
    static constexpr float AVATAR_SCALE = 0.72f;
    static constexpr float AVATAR_FOOT_MARGIN = 16.0f;
    static constexpr int SOUND_MUSIC = 61;
    static constexpr int SOUND_BALL = 62;
    static constexpr int SOUND_BOMB = 63;
    static constexpr int SOUND_STAR = 64;
    static constexpr int SOUND_PODIUM = 65;
    static constexpr int OVERLAY_Z = 10;

    // What tests look at.
    int getScore() const { return score_; }
    int getStars() const { return stars_; }
    int getTimeLeft() const { return timeLeft_; }
    int getState() const { return state_; }
    int getDirection() const { return direction_; }
    int getGameOverCount() const { return gameOverCount_; }
    const std::vector<engine::ui::ImageView*>& getFallingItems() const { return fallingItems_; }
    engine::ui::Widget* getRoot() const { return root_; }
    engine::ui::Widget* getBasket() const { return basket_; }
    engine::ui::Widget* getResultLayout() const { return resultLayout_; }
    engine::ui::Widget* getDialogLayout() const { return dialogLayout_; }

  protected:
    ~MatchGameForm() override;

  private:
    // Layout codes of GTools::autoLayoutNode, for the field and the podium alike.
    static constexpr int CODE_TOP = 1;
    static constexpr int CODE_BOTTOM = 2;
    static constexpr int CODE_LEFT = 3;
    static constexpr int CODE_RIGHT = 4;
    static constexpr int CODE_HALF_WIDTH = 6;
    static constexpr int CODE_SCALE_X = 13;
    // How long a pressed button of the pause layer or the result dialog stays untouchable.
    static constexpr float BUTTON_REST = 0.5f;

    bool createUI();
    void playEnterGameAnimation();
    void tick(float dt);
    void wave(float dt);
    void cutDownTick(float dt);
    void dropItem(int row, int indexInKind);
    void catchItem(engine::ui::ImageView* item);
    void lightStars();
    void onTouchPause(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchArrowCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchBasketCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchTick(float dt);
    void onTouchBasketTick(float dt);
    int checkTouchMoveDirection(const engine::Vec2& point) const;
    void moveBasket();
    void onTouchPauseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The result (MatchGameFormResult.cpp).
    void showGameFail();
    void showGameSuccess();
    void showPodium();
    // The dialog of both outcomes, centred and added; null (logged) when its layout is bad.
    engine::ui::Widget* addRewardDialog();
    // The band's reward: a locked showcase product when the draw allows one, else coins.
    void giveReward(const RewardBand& band);
    void onTouchFailButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchExit(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void closeDialogThen(engine::ui::Widget* button, std::function<void()> then);
    static void leaveToHall();

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* gamePanel_ = nullptr;
    engine::ui::Widget* toolsPanel_ = nullptr;
    engine::ui::Widget* resultLayout_ = nullptr;
    engine::ui::Widget* dialogLayout_ = nullptr;
    engine::ui::LoadingBar* progressBar_ = nullptr;
    engine::ui::Widget* minutes_ = nullptr;
    engine::ui::Widget* seconds_ = nullptr;
    engine::ui::Widget* basket_ = nullptr;
    engine::ui::Widget* catchArea_ = nullptr;
    engine::Vec2 touchPosition_;
    int score_ = 0;
    int stars_ = 0;
    int timeLeft_ = 0;
    int direction_ = MATCH_DIRECTION_NONE;
    int state_ = MATCH_STATE_READY;
    std::vector<engine::ui::ImageView*> fallingItems_;
    int64_t lastWaveTime_ = 0;
    float waveInterval_ = 2.0f;
    int gameOverCount_ = 0;
};
