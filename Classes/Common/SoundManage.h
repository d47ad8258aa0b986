// Music and effects by sound id from the sound table, behind the player's sound switch.
#pragma once

#include <map>

#include "Common/Singleton.h"

// Sound ids of "config/Sound.json" that the game names; the others are used as plain numbers.
enum RES_SOUND_ID : int {
    RES_SOUND_ID_START = 1,
    RES_SOUND_ID_MUSIC_HOME = 3,
    RES_SOUND_ID_MUSIC_HALL = 4,
    RES_SOUND_ID_MUSIC_WORK = 5,
    RES_SOUND_ID_BUTTON = 6,
    RES_SOUND_ID_CAPTURE = 7,
    RES_SOUND_ID_FINISH = 19,
    RES_SOUND_ID_COIN = 32,
    RES_SOUND_ID_STEP_DONE = 41,
    RES_SOUND_ID_POPUP = 69,
};

// With the switch off nothing plays. A screen may ask for an effect to be remembered: the last
// remembered effect is kept as its own state (id, loop flag, and the handle while it plays), so
// that the loop a screen still wants comes back when the switch goes on again. Changing screens
// (stopSound) forgets it.
class SoundManage : public vexo::Singleton<SoundManage, engine::Ref> {
  public:
    // Reads the switch (IS_SOUND_ON, default on) and builds the sound table.
    SoundManage();

    bool isSoundOn() const { return soundOn_; }

    // Loops the row's file as the background music; nothing when sound is off or no row.
    void playMusic(int id);
    // Stops the music and keeps it loaded.
    void stopMusic();

    // Plays the row's file as an effect at pitch 1, pan 0, gain 1. With remember, the effect
    // becomes the remembered one (also while sound is off, when only id and loop are noted);
    // a remembered loop also enters the map of looped effects (the first handle of an id stays).
    void playSound(int id, bool remember = false, bool loop = false);
    // Stops the remembered effect and forgets it, then stops every effect, whatever the switch.
    void stopSound();
    // Stops the looped effect of id and drops it from the map (a remembered loop of id is
    // forgotten), then stops every effect.
    void stopSound(int id);
    // Stops every looped effect of the map and empties it, then every effect; a remembered loop
    // is forgotten, a remembered single effect stays remembered.
    void stopAllSound();

    // Off stops the music and every effect. On (from off) starts the home music (default scene
    // 0) or the hall music (any other scene) and replays the remembered loop. On while already
    // on stops the music and the remembered effect and starts nothing. The switch is saved.
    void setSoundOn(bool on);
    void setDefaultScene(int scene) { defaultScene_ = scene; }

    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    // Preloads the rows of a scene (music as music, the rest as effects); unloads its effects.
    void preLoadByScene(int scene);
    void unLoadByScene(int scene);

  protected:
    ~SoundManage() override = default;

  private:
    void forgetRememberedLoop();

    bool soundOn_ = true;
    // The remembered effect: set by a remembered playSound, forgotten by stopSound(). A loop
    // flag that is still set is the loop a screen wants back when the switch goes on.
    unsigned rememberedHandle_ = 0;  // 0 while nothing of it plays
    bool rememberedLoop_ = false;
    int rememberedId_ = 0;
    std::map<int, unsigned> loopedEffects_;
    int defaultScene_ = 0;
};
