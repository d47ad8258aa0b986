// Reading one sound row.
#include "Entity/Sound.h"

#include "Common/JsonField.h"

namespace {
constexpr const char* TABLE = "config/Sound.json";

void readText(const rapidjson::Value& object, const char* key, std::string& field) {
    if (auto text = JsonField::getText(object, key, TABLE)) {
        field = std::move(*text);
    }
}
}  // namespace

Sound::Sound(const rapidjson::Value& object) {
    soundID_ = JsonField::getInt(object, "SoundID", TABLE).value_or(0);
    readText(object, "SoundName", soundName_);
    sceneID_ = JsonField::getInt(object, "SceneID", TABLE).value_or(0);
    isLoop_ = JsonField::getInt(object, "IsLoop", TABLE).value_or(0);
    isMusic_ = JsonField::getFlag(object, "IsMusic", TABLE).value_or(false);
    readText(object, "IosFile", iosFile_);
    readText(object, "AndroidFile", androidFile_);
    readText(object, "MusicFile", musicFile_);
}

std::string Sound::soundFile() const {
    if (musicFile_ == "null") {
        return {};
    }
    return androidFile_ + musicFile_ + ".ogg";
}
