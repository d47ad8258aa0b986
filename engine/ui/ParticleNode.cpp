// A particle widget: one particle system child, centred on the widget's anchor.
#include "engine/ui/ParticleNode.h"

#include "engine/render/ParticleSystem.h"

namespace engine::ui {

// Holds at most one particle system as a child and replaces it on each load; a clone loads the
// model's file again.
ParticleNode* ParticleNode::create() {
    auto* node = initAndAutorelease(new ParticleNode());
    if (node) {
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    }
    return node;
}

ParticleNode* ParticleNode::create(const std::string& file) {
    ParticleNode* node = create();
    return node && node->loadParticle(file) ? node : nullptr;
}

bool ParticleNode::loadParticle(const std::string& file) {
    if (system_) {
        system_->removeFromParent();
        // The old effect goes before the new name is looked at, so a failed load leaves none. The
        // pointer is cleared because removal may free the system.
        system_ = nullptr;
    }
    file_ = file;
    if (file.empty()) {
        return false;
    }
    system_ = ParticleSystem::create(file);
    if (!system_) {
        return false;
    }
    addChild(system_);
    return true;
}

Widget* ParticleNode::createCloneInstance() const {
    return ParticleNode::create();
}

void ParticleNode::copySpecialProperties(const Widget* model) {
    const auto* other = dynamic_cast<const ParticleNode*>(model);
    // A model without a running effect is skipped, so a clone does not retry a load that failed.
    if (other && other->system_) {
        loadParticle(other->file_);
    }
}

}  // namespace engine::ui
