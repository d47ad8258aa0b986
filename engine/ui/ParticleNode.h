// A widget that holds a particle effect from a property-list file, so layouts can place, show
// and hide effects by name.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class ParticleSystem;
}

namespace engine::ui {

// The particle system is this widget's child (it must be in the running scene to move); it is
// made again, not copied, when the widget is cloned.
class ParticleNode : public Widget {
  public:
    static ParticleNode* create();
    // Null (after one log line) when the file is missing or is no particle definition.
    static ParticleNode* create(const std::string& file);

    // Replaces the effect; false (one log line) when it cannot be read, and then none shows.
    bool loadParticle(const std::string& file);
    ParticleSystem* getParticleSystem() const { return system_; }
    const std::string& getFile() const { return file_; }

  protected:
    ParticleNode() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    ParticleSystem* system_ = nullptr;  // a child
    std::string file_;
};

}  // namespace engine::ui
