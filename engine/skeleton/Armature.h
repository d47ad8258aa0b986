// An editor armature as a node: the bones of one armature of the data manager, posed by its
// animation, drawn bone by bone. Game classes may derive from it (init with the name).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/ArmatureAnimation.h"

namespace engine {

class Armature : public Node {
  public:
    // Null, with one log line, when no added armature file holds `name`.
    static Armature* create(const std::string& name);

    using Node::init;
    // For derived classes: false (after one log line) for an unknown armature.
    virtual bool init(const std::string& name);

    const std::string& getArmatureName() const;
    ArmatureAnimation* getAnimation() { return animation_.get(); }
    const ArmatureData* getArmatureData() const { return data_.get(); }

    // Bone space to armature space at the current pose; the identity for an unknown index.
    AffineTransform getBoneTransform(int bone) const;
    // The display the bone shows now; -1 for none.
    int getBoneDisplay(int bone) const;

    void onEnter() override;
    void update(float dt) override;
    // Draws each bone's display in draw order, centred on the bone: a sprite frame of that name
    // from the sprite frame cache, else an image file of that name (a missing one logs once).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Armature();
    ~Armature() override;

  private:
    void updatePose();
    const Texture2D* imageFor(const std::string& display);

    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::vector<AffineTransform> boneWorld_;
    std::vector<int> boneDisplay_;
    // Bone indices in draw order (by z, then bone order).
    std::vector<int> drawOrder_;
    // Displays that are image files rather than sprite frames, loaded once (null: not found).
    std::map<std::string, RefPtr<Texture2D>> images_;
};

}  // namespace engine
