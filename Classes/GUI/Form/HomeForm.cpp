// The title screen.
#include "GUI/Form/HomeForm.h"

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "Common/ResourceManager.h"
#include "Common/SoundManage.h"
#include "Entity/ItemList.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/LoadingLayout.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Layout codes of GTools::autoLayoutNode.
constexpr int LAYOUT_TOP = 1;
constexpr int LAYOUT_LEFT = 3;
constexpr int LAYOUT_RIGHT = 4;

// base is a path without extension: "skeleton/home/start" loads skeleton/home/start.json with
// skeleton/home/start.atlas. The result can be null, so callers test it before use.
engine::SkeletonAnimation* loadSkeleton(const std::string& base) {
    return engine::SkeletonAnimation::create(base + ".json", base + ".atlas", 1.0f);
}

// Takes null so that a widget absent from the layout is passed over without a test at each call.
void showIf(Widget* widget, bool visible) {
    if (widget != nullptr) {
        widget->setVisible(visible);
    }
}

}  // namespace

engine::Scene* HomeForm::scene() {
    return sceneHoldingScreen(createInst(), "home screen");
}

HomeForm* HomeForm::createInst() {
    return engine::initAndAutorelease(new HomeForm());
}

HomeForm::HomeForm() : Form(WINDOW_ID_HOME) {}

HomeForm::~HomeForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

bool HomeForm::init() {
    // The form's own set-up goes first; when it fails, no music starts and nothing of the screen
    // is built.
    if (!Form::init()) {
        return false;
    }
    createUI();
    return true;
}

// The order of steps matters here. Background and street share z 0, so being added later is what
// puts the street in front. bindButtons has to find the start panel before addStartSkeleton fills
// it, and the road points have to be read before the first walker sets out.
void HomeForm::createUI() {
    SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_HOME);

    if (engine::ui::ImageView* background = engine::ui::ImageView::create(BACKGROUND_FILE)) {
        background->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        background->setPosition(0.0f, 0.0f);
        addChild(background, 0);
        GTools::layoutScale(background);
    }
    addStreet();

    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ != nullptr) {
        addChild(root_, ROOT_Z);
        // The layout lies at z 7, above the background and the street at 0, so its own Img_Bg
        // would be drawn over both if it stayed visible.
        hideSubWidgetByName(root_, "Img_Bg");
        bindButtons();
    }
    addStartSkeleton();
    // One second after the build the looping animation takes over track 0 from the entrance. The
    // field is tested inside the call because it is null when the skeleton did not load or had no
    // panel to go into.
    delayExecute(this, START_IDLE_DELAY, [this] {
        if (startSkeleton_ != nullptr) {
            startSkeleton_->setAnimation(0, ANI_START_IDLE, true);
        }
    });
    delayExecute(this, LOGO_DELAY, [this] { addLogo(); });

    if (root_ != nullptr) {
        // The street layer is scaled by the same factor, so the panel grows along with the street.
        if (Widget* collision = findWidgetByName(root_, "Panel_Collision")) {
            collision->setScale(GAME_SCALE_X);
        }
        // Walkers take their height and their first goal at the door from point 1, and their goal
        // behind the door from point 2. A point whose widget is missing keeps its default value.
        if (Widget* road = findWidgetByName(root_, "Image_Road_1")) {
            roadPoint1_ = road->getPosition();
        }
        if (Widget* road = findWidgetByName(root_, "Image_Road_2")) {
            roadPoint2_ = road->getPosition();
        }
    }

    // The schedule first fires after its interval of 8 seconds; this direct call puts a customer
    // on the street at once.
    createPlayer(0.0f);
    schedule([this](float dt) { createPlayer(dt); }, WALKER_INTERVAL, WALKER_SCHEDULE_KEY);
}

// Stacks the scene inside one layer: street at 0, door at 1, house at 2. Walkers join the same
// layer at 100, in front of everything, and onEnterDoorCall drops them to 0 so that door and house
// cover them.
void HomeForm::addStreet() {
    homeLayer_ = engine::Layer::create();
    // With homeLayer_ left null, createPlayer returns early as well, so the screen goes on without
    // street or walkers.
    if (homeLayer_ == nullptr) {
        return;
    }
    // Anchored at its lower left corner, the layer keeps that corner in place when it is scaled.
    homeLayer_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    homeLayer_->setScale(GAME_SCALE_X);
    addChild(homeLayer_, 0);

    if (engine::SkeletonAnimation* street = loadSkeleton("skeleton/home/beijing")) {
        street->setPosition(0.0f, 0.0f);
        street->setAnimation(0, ANI_LOOP, true);
        homeLayer_->addChild(street, 0);
    }
    // Unlike the street and the house, the door is kept in a field, because arriving walkers open
    // and close it later.
    doorSkeleton_ = loadSkeleton(DOOR_SKELETON);
    if (doorSkeleton_ != nullptr) {
        doorSkeleton_->setPosition(0.0f, 0.0f);
        doorSkeleton_->setAnimation(0, ANI_DOOR_CLOSED, true);
        homeLayer_->addChild(doorSkeleton_, 1);
    }
    if (engine::SkeletonAnimation* house = loadSkeleton("skeleton/home/fangzi")) {
        house->setPosition(0.0f, 0.0f);
        house->setAnimation(0, ANI_LOOP, true);
        homeLayer_->addChild(house, 2);
    }
}

// Needs root_ to be loaded; createUI calls it only then. Each lookup stands alone, so a widget
// missing from the layout costs only its own function.
void HomeForm::bindButtons() {
    soundOnButton_ = findWidgetByName(root_, "Btn_SoundOn");
    soundOffButton_ = findWidgetByName(root_, "Btn_SoundOff");
    if (soundOnButton_ != nullptr) {
        soundOnButton_->addTouchEventListener(this, &HomeForm::onClickSoundOnCallback);
        GTools::autoLayoutNode(soundOnButton_, LAYOUT_TOP, LAYOUT_RIGHT);
    }
    if (soundOffButton_ != nullptr) {
        soundOffButton_->addTouchEventListener(this, &HomeForm::onClickSoundOffCallback);
        GTools::autoLayoutNode(soundOffButton_, LAYOUT_TOP, LAYOUT_RIGHT);
    }
    // Comes after both lookups because it works on the two fields they fill.
    showSoundButtons();

    if (Widget* parent = findWidgetByName(root_, "Btn_Parent")) {
        parent->addTouchEventListener(this, &HomeForm::onClickToParenetsCallback);
        GTools::autoLayoutNode(parent, LAYOUT_TOP, LAYOUT_LEFT);
    }

    // The login reward board is not in the game yet: its image stays hidden, so the screen does
    // not offer what it cannot open.
    showIf(findWidgetByName(root_, "Img_LoginReward"), false);

    if (Widget* miniGame = findWidgetByName(root_, "Img_MiniGame")) {
        // Touch is switched on explicitly so that the picture can be pressed like a button.
        miniGame->setTouchEnabled(true);
        miniGame->addTouchEventListener(this, &HomeForm::onTouchMiniGame);
    }

    for (const char* name : {"Img_MoreGame", "Img_Giftbox", "Img_Shoping", "Btn_MoreGame"}) {
        hideSubWidgetByName(root_, name);
    }
    moreGamesButton_ = findWidgetByName(root_, "Btn_MoreGame");

    startPanel_ = findWidgetByName(root_, "Panel_Start");
    if (startPanel_ != nullptr) {
        // The panel starts without touch; the completion listener set in addStartSkeleton turns it
        // on.
        startPanel_->setTouchEnabled(false);
        startPanel_->setPositionX(getWindowSize().width / 2.0f);
        startPanel_->addTouchEventListener(this, &HomeForm::onTouchStart);
        // The skeleton added in addStartSkeleton is shown in the panel in place of this still
        // picture.
        hideSubWidgetByName(startPanel_, "Img_Start");
    }
}

void HomeForm::addStartSkeleton() {
    startSkeleton_ = loadSkeleton(START_SKELETON);
    if (startSkeleton_ == nullptr) {
        return;
    }
    startSkeleton_->setAnimation(0, ANI_START_ENTER, false);
    // The panel takes a press only after an animation of the button has completed: the entrance
    // first, and after a press the pressed animation.
    engine::WeakRef<Widget> panel(startPanel_);
    // The listener holds the panel through a weak reference, so it does nothing when the panel was
    // never found or is already gone.
    startSkeleton_->setCompleteListener([panel](engine::TrackEntry*) {
        if (Widget* start = panel.get()) {
            start->setTouchEnabled(true);
        }
    });
    // Without the panel the skeleton gets no parent to keep it alive. The field is cleared so that
    // the delayed idle step does not reach for a released object.
    if (startPanel_ == nullptr) {
        startSkeleton_ = nullptr;
        return;
    }
    // The position is in the panel's own coordinates: in a panel of 400 by 200 the skeleton stands
    // at 200, 100.
    const engine::Size size = startPanel_->getContentSize();
    startSkeleton_->setPosition(size.width / 2.0f, size.height / 2.0f);
    startPanel_->addChild(startSkeleton_);
}

// Runs half a second after the build and places the logo at z 5, above the street but below the
// layout at 7.
void HomeForm::addLogo() {
    const bool chinese = GTools::isChineseDevice();
    engine::SkeletonAnimation* logo =
        loadSkeleton(chinese ? "skeleton/home/c_logo" : "skeleton/home/logo");
    if (logo == nullptr) {
        return;
    }
    logo->setAnimation(0, ANI_LOOP, true);
    const engine::Size window = getWindowSize();
    // Measured down from the top edge: in a window 640 high the logo stands at y 520.
    logo->setPosition(window.width / 2.0f, window.height - LOGO_FROM_TOP);
    addChild(logo, LOGO_Z);
}

// Shows exactly one of the two switches, the one that names the present state; pressing it asks
// for the opposite. Call it after each change of the setting, since it reads the state from
// SoundManage.
void HomeForm::showSoundButtons() {
    const bool on = SoundManage::getInstance()->isSoundOn();
    showIf(soundOnButton_, on);
    showIf(soundOffButton_, !on);
}

// The "on" button is visible while sound is on, so a press on it turns the sound off.
// pressedButton returns null for touch events that are not to be acted on.
void HomeForm::onClickSoundOnCallback(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    // Put back to full size before it is hidden, so that it has its normal size when it is shown
    // again.
    button->setScale(1.0f);
    SoundManage::getInstance()->setSoundOn(false);
    showSoundButtons();
}

// The counterpart of onClickSoundOnCallback: this button is visible while sound is off and turns
// it on.
void HomeForm::onClickSoundOffCallback(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    button->setScale(1.0f);
    SoundManage* sound = SoundManage::getInstance();
    sound->setDefaultScene(0);
    sound->setSoundOn(true);
    showSoundButtons();
}

void HomeForm::onClickToParenetsCallback(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    button->setScale(1.0f);
    VexoSDK::getInstance()->showParentsMail();
}

void HomeForm::onTouchMiniGame(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* image = pressedButton(sender, type);
    if (image == nullptr) {
        return;
    }
    // The picture rests for 0.5 s while the mini game is asked for after 0.2 s, so a second press
    // cannot queue another start in between.
    delayEnableWidget(image, 0.5f);
    delayExecute(this, MINI_GAME_DELAY, [this] {
        // The callback given to playMiniGame puts the home music back on. It captures nothing and
        // so does not depend on this form.
        playMiniGame(false, [] { SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_HOME); });
    });
}

void HomeForm::onTouchStart(engine::Ref* sender, Widget::TouchEventType type) {
    auto* panel = dynamic_cast<Widget*>(sender);
    if (panel == nullptr || type != Widget::TouchEventType::Ended) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_START);
    // Touch goes off at once, so a quick second tap does not queue a second change of scene.
    panel->setTouchEnabled(false);
    if (startSkeleton_ != nullptr) {
        startSkeleton_->setAnimation(0, ANI_START_PRESSED, false);
    }
    // The wait of one second leaves time to see the pressed animation. The next scene is built
    // only when the wait is over, and if that fails the home screen stays up with an error in the
    // log.
    delayExecute(this, START_SCENE_DELAY, [] {
        engine::Scene* next = GameLoadingScene::scene(GameLoadingScene::TARGET_GAME, 0);
        if (next == nullptr) {
            engine::logError("game", "home screen: the game loading screen could not be built");
            return;
        }
        engine::Director::getInstance()->replaceScene(next);
    });
}
