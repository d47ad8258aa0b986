// The sound table: the rows of "config/Sound.json" in file order, read on first use.
#pragma once

#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "Entity/Sound.h"
#include "engine/base/Ref.h"

class SoundList : public engine::Ref {
  public:
    static SoundList* getInstance();
    // Tests only: the next getInstance reads the table again.
    static void destroyInstanceForTests();

    // The first row with that id; null when there is none.
    const Sound* getSoundByID(int id) const;
    // The rows of that scene, in file order.
    std::vector<const Sound*> getSoundListByScene(int scene) const;
    std::vector<const Sound*> getAllSounds() const;

  private:
    SoundList();
    ~SoundList() override = default;

    void initSoundList(const rapidjson::Document* document);

    std::vector<std::unique_ptr<Sound>> sounds_;
};
