// The animation list and its builders.
#include "Entity/AniList.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

AniList::AniList() {
    initAniList(ConfigDataCenter::getInstance()->animation());
}

void AniList::initAniList(const rapidjson::Value* root) {
    releaseItemList();
    RecordReader::forEachRow(root, ConfigDataCenter::ANIMATION_FILE,
                             [this](const rapidjson::Value& row) {
                                 auto record = std::make_unique<Ani>(row);
                                 const int id = record->getID();
                                 animations_.try_emplace(id, std::move(record));
                             });
}

void AniList::releaseItemList() {
    animations_.clear();
}

Ani* AniList::getAniByID(int id) const {
    auto found = animations_.find(id);
    return found != animations_.end() ? found->second.get() : nullptr;
}

engine::Node* AniList::getAnimationByID(int id) const {
    const Ani* record = getAniByID(id);
    if (record == nullptr) {
        return nullptr;
    }
    return engine::ui::LayoutLoader::load(record->getFilePath());
}

engine::ui::Timeline* AniList::getActionTimeByID(int id, const std::string& name, bool play,
                                                 bool loop) const {
    const Ani* record = getAniByID(id);
    if (record == nullptr) {
        return nullptr;
    }
    engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(record->getFilePath());
    if (timeline == nullptr) {
        return nullptr;
    }
    timeline->gotoFrameAndPause(0);
    if (play && !name.empty()) {
        timeline->play(name, loop);
    }
    return timeline;
}

engine::Armature* AniList::getAnimationArmature(int id) const {
    const Ani* record = getAniByID(id);
    if (record == nullptr) {
        engine::logDebug("AniList", "ani is NULL");
        return nullptr;
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(record->getFilePath());
    engine::Armature* armature = engine::Armature::create(record->getFileName());
    if (armature == nullptr) {
        engine::logWarning("AniList",
                           "getAnimationArmature: no armature \"%s\" in \"%s\" (animation id %d)",
                           record->getFileName().c_str(), record->getFilePath().c_str(), id);
    }
    return armature;
}
