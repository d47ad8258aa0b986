// A short list in load order; look-ups by name are few (one per armature created).
#include "engine/skeleton/ArmatureDataManager.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"

namespace engine {

// Keeps the parsed armatures in one process-wide list, found by name and dropped by source file.
// files_ records which files were added, so a repeat request returns early. The list shares
// ownership, so a pointer handed out by a look-up stays valid after a removal or reset.
ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    if (isFileAdded(file)) {
        return;
    }
    const std::string json = FileUtils::getInstance()->getStringFromFile(file);
    if (json.empty()) {
        return;  // the file search logged it
    }
    auto armatures = parseArmatureFile(json, file);
    if (armatures.empty()) {
        return;
    }
    for (auto& armature : armatures) {
        // Erase before push_back: afterwards the new entry would match its own name, and armature
        // is null once moved. With two armatures of one name in the same file, the later one
        // stays.
        std::erase_if(armatures_, [&](const auto& held) { return held->name == armature->name; });
        armatures_.push_back(std::move(armature));
    }
    // Recorded only after a parse that gave armatures, so a file that gave none is read again on
    // the next call.
    files_.push_back(file);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    std::erase(files_, file);
    std::erase_if(armatures_, [&](const auto& held) { return held->file == file; });
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::findArmatureData(
    const std::string& name) const {
    for (const auto& armature : armatures_) {
        if (armature->name == name) {
            return armature;
        }
    }
    return nullptr;
}

bool ArmatureDataManager::isFileAdded(const std::string& file) const {
    return std::find(files_.begin(), files_.end(), file) != files_.end();
}

void ArmatureDataManager::reset() {
    files_.clear();
    armatures_.clear();
}

}  // namespace engine
