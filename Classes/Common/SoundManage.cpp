// Music and effects by sound id, and the sound switch.
#include "Common/SoundManage.h"

#include "Common/SaveManage.h"
#include "Entity/SoundList.h"
#include "engine/audio/AudioEngine.h"

namespace {

// Plays music and effects by sound id, finding the file through SoundList, under one on/off
// switch. It remembers the latest effect played with the remember flag (handle, loop flag and id)
// and maps ids to the handles of remembered loops. Switching off stops the sounds but keeps the
// remembered loop's flag and id, from which setSoundOn restarts it when switched on. The
// constructor loads the switch from the save store, and setSoundOn writes it back.
engine::AudioEngine& audio() {
    return *engine::AudioEngine::getInstance();
}

const Sound* findRow(int id) {
    return SoundList::getInstance()->getSoundByID(id);
}

}  // namespace

SoundManage::SoundManage() {
    soundOn_ = SaveManage::getInstance()->getBoolSave(IS_SOUND_ON, true);
    // The result is ignored: the call makes sure the sound table's instance exists before the
    // first sound is requested.
    SoundList::getInstance();
}

void SoundManage::playMusic(int id) {
    if (!soundOn_) {
        return;
    }
    if (const Sound* row = findRow(id)) {
        audio().playBackgroundMusic(row->soundFile(), true);
    }
}

void SoundManage::stopMusic() {
    audio().stopBackgroundMusic(false);
}

void SoundManage::playSound(int id, bool remember, bool loop) {
    unsigned handle = 0;  // nothing plays with the switch off, but the wish is still noted
    if (soundOn_) {
        const Sound* row = findRow(id);
        if (row == nullptr) {
            // An unknown id leaves the previously remembered effect in place. With the switch off
            // the id is not looked up at all, so it is noted even if no row has it.
            return;
        }
        handle = audio().playEffect(row->soundFile(), loop, 1.0f, 0.0f, 1.0f);
    }
    if (!remember) {
        // The handle is dropped here, so this class can cut such an effect short only through
        // stopAllEffects.
        return;
    }
    rememberedHandle_ = handle;
    rememberedLoop_ = loop;
    rememberedId_ = id;
    if (soundOn_ && loop) {
        loopedEffects_.emplace(id, handle);
    }
}

void SoundManage::stopSound() {
    if (soundOn_ && rememberedHandle_ != 0) {
        audio().stopEffect(rememberedHandle_);
    }
    rememberedHandle_ = 0;
    rememberedLoop_ = false;
    rememberedId_ = 0;
    // This reaches beyond the remembered effect and also ends those played without the remember
    // flag.
    audio().stopAllEffects();
}

void SoundManage::stopSound(int id) {
    if (auto found = loopedEffects_.find(id); found != loopedEffects_.end()) {
        if (soundOn_) {
            audio().stopEffect(found->second);
        }
        loopedEffects_.erase(found);
    }
    // A loop stopped here is not wanted back when the switch goes on again.
    if (rememberedId_ == id) {
        forgetRememberedLoop();
    }
    audio().stopAllEffects();
}

// Clearing the loop flag is what prevents a restart. The id may stay, since setSoundOn uses it
// only while that flag is set.
void SoundManage::forgetRememberedLoop() {
    rememberedHandle_ = 0;
    rememberedLoop_ = false;
}

void SoundManage::stopAllSound() {
    for (const auto& [id, handle] : loopedEffects_) {
        audio().stopEffect(handle);
    }
    loopedEffects_.clear();
    // Every loop is stopped for good: none comes back when the switch goes on again.
    if (rememberedLoop_) {
        forgetRememberedLoop();
    }
    audio().stopAllEffects();
}

void SoundManage::setSoundOn(bool on) {
    const bool wasOn = soundOn_;
    // The new state must be set before playSound is called below, because playSound tests it; with
    // the old value the loop would be noted again but not started.
    soundOn_ = on;
    if (wasOn) {
        if (audio().isBackgroundMusicPlaying()) {
            audio().stopBackgroundMusic(false);
        }
        if (rememberedHandle_ != 0) {
            audio().stopEffect(rememberedHandle_);
            // Only the handle is cleared. The loop flag and id survive, so a loop with id 5 that
            // is silenced here is played again as id 5 at the next switch-on.
            rememberedHandle_ = 0;
        }
        if (!on) {
            // With the switch off nothing may keep playing, remembered or not.
            audio().stopAllEffects();
        }
    } else if (on) {
        // The track that played before is not recorded: the choice rests on defaultScene_ alone,
        // with 0 giving the home music and other values the hall music.
        const int music = defaultScene_ == 0 ? RES_SOUND_ID_MUSIC_HOME : RES_SOUND_ID_MUSIC_HALL;
        if (const Sound* row = findRow(music)) {
            audio().playBackgroundMusic(row->soundFile(), true);
        }
        if (rememberedLoop_) {
            // Passing the remember flag stores the fresh handle, so the restarted loop can be
            // stopped like the first one.
            playSound(rememberedId_, true, true);
        }
    }
    // Reached on every path, so the switch is saved even when its value did not change.
    SaveManage::getInstance()->setBoolSave(IS_SOUND_ON, on);
}

float SoundManage::getBackgroundMusicVolume() const {
    return audio().getBackgroundMusicVolume();
}

void SoundManage::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

float SoundManage::getEffectsVolume() const {
    return audio().getEffectsVolume();
}

void SoundManage::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void SoundManage::preLoadByScene(int scene) {
    for (const Sound* row : SoundList::getInstance()->getSoundListByScene(scene)) {
        if (row->getIsMusic()) {
            audio().preloadBackgroundMusic(row->soundFile());
        } else {
            audio().preloadEffect(row->soundFile());
        }
    }
}

void SoundManage::unLoadByScene(int scene) {
    for (const Sound* row : SoundList::getInstance()->getSoundListByScene(scene)) {
        // Only effects are unloaded; a music row preloaded by preLoadByScene is passed over.
        if (!row->getIsMusic()) {
            audio().unloadEffect(row->soundFile());
        }
    }
}
