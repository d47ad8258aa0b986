// The sound table.
#include "Entity/SoundList.h"

#include "Common/ConfigDataCenter.h"
#include "engine/base/Log.h"

namespace {
SoundList* instance = nullptr;
}

SoundList* SoundList::getInstance() {
    if (instance == nullptr) {
        instance = new SoundList();
    }
    return instance;
}

void SoundList::destroyInstanceForTests() {
    if (instance != nullptr) {
        instance->release();
        instance = nullptr;
    }
}

SoundList::SoundList() {
    initSoundList(ConfigDataCenter::getInstance()->sound());
}

void SoundList::initSoundList(const rapidjson::Document* document) {
    sounds_.clear();
    if (document == nullptr) {
        return;
    }
    if (!document->IsArray()) {
        engine::logWarning("config", "\"config/Sound.json\": the root is not an array");
        return;
    }
    rapidjson::SizeType index = 0;
    for (const rapidjson::Value& row : document->GetArray()) {
        if (row.IsObject()) {
            sounds_.push_back(std::make_unique<Sound>(row));
        } else {
            engine::logWarning("config", "\"config/Sound.json\": row %u is not an object", index);
        }
        ++index;
    }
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
    return rows;
}

std::vector<const Sound*> SoundList::getAllSounds() const {
    std::vector<const Sound*> rows;
    for (const auto& sound : sounds_) {
        rows.push_back(sound.get());
    }
    return rows;
}
