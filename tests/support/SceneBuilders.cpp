// The busy scene: a broad tree and a spread of timers.
#include "tests/support/SceneBuilders.h"

#include <string>
#include <vector>

namespace engine::testing {

Scene* buildBusyScene(const BusySceneOptions& options) {
    Scene* scene = Scene::create();
    std::vector<Node*> nodes;
    nodes.reserve(static_cast<size_t>(options.nodes));
    for (int i = 0; i < options.nodes; ++i) {
        Node* node = Node::create();
        node->setName("node" + std::to_string(i));
        node->setTag(i);
        node->setContentSize({20.0f, 20.0f});
        node->setPosition(static_cast<float>(i % 48) * 20.0f, static_cast<float>(i / 48) * 20.0f);
        Node* parent =
            i < options.branching ? scene : nodes[static_cast<size_t>(i / options.branching - 1)];
        parent->addChild(node, i % 3 - 1);
        nodes.push_back(node);
    }
    for (int i = 0; i < options.timers && !nodes.empty(); ++i) {
        Node* node = nodes[static_cast<size_t>(i * 7919) % nodes.size()];
        const float interval = i % 2 == 0 ? 0.0f : 0.1f * static_cast<float>(1 + i % 10);
        node->schedule(
            [node](float) {
                node->setPositionX(node->getPositionX() + 1.0f);
                if (node->getPositionX() > 960.0f) {
                    node->setPositionX(0.0f);
                }
            },
            interval, "timer" + std::to_string(i));
    }
    return scene;
}

}  // namespace engine::testing
