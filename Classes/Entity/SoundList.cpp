// The sound table.
#include "Entity/SoundList.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Loads the sound rows once, on construction, and answers look-ups by walking them in order. The
// rows belong to this list, and callers get plain pointers to them.
SoundList::SoundList() {
    initSoundList(ConfigDataCenter::getInstance()->sound());
}

void SoundList::initSoundList(const rapidjson::Document* document) {
    // Clearing first keeps a second load from doubling the rows, but it also destroys every Sound
    // handed out earlier.
    sounds_.clear();
    RecordReader::forEachRow(
        document, ConfigDataCenter::SOUND_FILE,
        [this](const rapidjson::Value& row) { sounds_.push_back(std::make_unique<Sound>(row)); });
}

const Sound* SoundList::getSoundByID(int id) const {
    for (const auto& sound : sounds_) {
        if (sound->getSoundID() == id) {
            return sound.get();
        }
    }
    return nullptr;
}

std::vector<const Sound*> SoundList::getSoundListByScene(int scene) const {
    std::vector<const Sound*> rows;
    for (const auto& sound : sounds_) {
        if (sound->getSceneID() == scene) {
            rows.push_back(sound.get());
        }
    }
    // Empty when no row has that scene.
    return rows;
}

std::vector<const Sound*> SoundList::getAllSounds() const {
    std::vector<const Sound*> rows;
    for (const auto& sound : sounds_) {
        rows.push_back(sound.get());
    }
    return rows;
}
