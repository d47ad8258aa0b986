// Reading one sound row.
#include "Entity/Sound.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Reads one sound row into plain fields and joins two of them into a playable path on request.
Sound::Sound(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::SOUND_FILE);
    soundID_ = read.integer("SoundID");
    soundName_ = read.text("SoundName").value_or("");
    sceneID_ = read.integer("SceneID");
    isLoop_ = read.integer("IsLoop");
    isMusic_ = read.flag("IsMusic");
    iosFile_ = read.text("IosFile").value_or("");
    androidFile_ = read.text("AndroidFile").value_or("");
    musicFile_ = read.text("MusicFile").value_or("");
}

// No separator is added: "snd/" and "click" give "snd/click.ogg". Only the exact text "null" means
// no file.
std::string Sound::soundFile() const {
    if (musicFile_ == "null") {
        return {};
    }
    return androidFile_ + musicFile_ + ".ogg";
}
