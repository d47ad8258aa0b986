// One row of "config/Sound.json": a sound id and the file it plays.
#pragma once

#include <string>

#include <rapidjson/document.h>

class Sound {
  public:
    Sound() = default;
    // Reads the row's keys in order; absent or mistyped keys keep 0, false or "".
    explicit Sound(const rapidjson::Value& object);

    int getSoundID() const { return soundID_; }
    const std::string& getSoundName() const { return soundName_; }
    int getSceneID() const { return sceneID_; }
    int getIsLoop() const { return isLoop_; }
    bool getIsMusic() const { return isMusic_; }
    const std::string& getIosFile() const { return iosFile_; }
    const std::string& getAndroidFile() const { return androidFile_; }
    const std::string& getMusicFile() const { return musicFile_; }

    // AndroidFile + MusicFile + ".ogg"; empty when MusicFile is "null".
    std::string soundFile() const;

  private:
    int soundID_ = 0;
    std::string soundName_;
    int sceneID_ = 0;
    int isLoop_ = 0;
    bool isMusic_ = false;
    std::string iosFile_;
    std::string androidFile_;
    std::string musicFile_;
};
