// The sound table: the rows of "config/Sound.json" in file order, read on first use.
#pragma once

#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "Common/Singleton.h"
#include "Entity/Sound.h"

class SoundList : public vexo::Singleton<SoundList, engine::Ref> {
  public:
    // The first row with that id; null when there is none.
    const Sound* getSoundByID(int id) const;
    // The rows of that scene, in file order.
    std::vector<const Sound*> getSoundListByScene(int scene) const;
    std::vector<const Sound*> getAllSounds() const;

  private:
    friend class vexo::Singleton<SoundList, engine::Ref>;
    SoundList();
    ~SoundList() override = default;

    void initSoundList(const rapidjson::Document* document);

    std::vector<std::unique_ptr<Sound>> sounds_;
};
