// The night screen: its music, layout and skeleton, the cleared clock texts and the fade to
// the next day.
#include "Scenes/NightSceneForm.h"

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LayoutLoader.h"

// Plays one dark-to-light-to-dark animation and takes its end as the signal to leave for a new
// game scene. createInst builds the screen through createUI, which arms one of two triggers: the
// completion listener of the second animation, or a delayed call when nothing is playing. Both
// lead to startNextDay, where nextDayStarted_ lets only the first call through. The callbacks hold
// the form by a weak handle, so they do nothing once it is gone.
NightSceneForm::NightSceneForm() : Form(WINDOW_ID_NIGHT) {}

NightSceneForm::~NightSceneForm() = default;

NightSceneForm* NightSceneForm::createInst() {
    NightSceneForm* form = engine::initAndAutorelease(new NightSceneForm());
    if (form != nullptr) {
        form->createUI();
    }
    return form;
}

void NightSceneForm::onExit() {
    Form::onExit();
    VexoSDK::getInstance()->hideBannerAD();
}

void NightSceneForm::createUI() {
    SoundManage::getInstance()->stopMusic();
    SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_NIGHT);

    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    // The layout is optional: without it the skeleton still plays and still leads to the next day.
    if (root_ != nullptr) {
        addChild(root_);
    }

    skeleton_ = engine::SkeletonAnimation::create(SKELETON_JSON, SKELETON_ATLAS, 1.0f);
    if (skeleton_ != nullptr) {
        skeleton_->setAnimation(0, DUSK_TO_LIGHT, false);
        // Queued on the same track 0, so it follows the first animation instead of replacing it.
        // The returned entry lets the listener below wait for this animation alone, not for the
        // first one.
        engine::TrackEntry* back = skeleton_->addAnimation(0, LIGHT_TO_DUSK, false, 0.0f);
        skeleton_->setPosition(0.0f, 0.0f);
        addChild(skeleton_);
        GTools::layoutScale(skeleton_);
        if (back != nullptr) {
            engine::WeakRef<NightSceneForm> self(this);
            skeleton_->setTrackCompleteListener(back, [self](engine::TrackEntry*) {
                if (NightSceneForm* form = self.get()) {
                    form->startNextDay();
                }
            });
        }
    }
    if (skeleton_ == nullptr || skeleton_->getCurrent(0) == nullptr) {
        // Without the night's animation the shop would stay dark for ever: go on at once.
        engine::logWarning("game", "night: no night animation to play, the next day starts now");
        engine::WeakRef<NightSceneForm> self(this);
        // Delayed rather than called directly, because createUI runs inside createInst, before the
        // caller has received the form.
        delayExecute(this, 0.0f, [self] {
            if (NightSceneForm* form = self.get()) {
                form->startNextDay();
            }
        });
    }

    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKIN_TIME), "");
    store->setStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKOUT_TIME), "");
}

void NightSceneForm::startNextDay() {
    if (nextDayStarted_) {
        return;
    }
    // Set before the scene is built, so a later trigger cannot build a second game scene or start
    // a second fade.
    nextDayStarted_ = true;
    GameScene* next = GameScene::scene();
    if (next == nullptr) {
        engine::logError("game", "night: the game scene of the next day could not be built");
        return;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(FADE_SECONDS, next));
}
