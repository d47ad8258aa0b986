// The armatures the game has loaded, by name, added and removed by file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
  public:
    static ArmatureDataManager* getInstance();

    // Reads the file (once: a file already added is not read again) and adds each of its
    // armatures; a name that another file already added is replaced by this file's. A missing
    // or bad file adds nothing and logs one line.
    void addArmatureFileInfo(const std::string& file);
    // Drops the armatures that came from the file. Armatures already created keep their data.
    void removeArmatureFileInfo(const std::string& file);
    // Null when no added file holds the armature (silent).
    std::shared_ptr<const ArmatureData> findArmatureData(const std::string& name) const;
    bool isFileAdded(const std::string& file) const;

    // For tests: no armatures.
    void reset();

  private:
    ArmatureDataManager() = default;

    std::vector<std::string> files_;
    // In the order added.
    std::vector<std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine
