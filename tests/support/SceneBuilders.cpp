// The busy scene: a broad tree and a spread of timers.
#include "tests/support/SceneBuilders.h"

#include <string>

#include <vector>
#include "engine/scene/Actions.h"

namespace engine::testing {

// Builds scenes whose every position, parent and interval comes from the loop index, so equal
// arguments give equal scenes. The busy builder hangs each node under the scene or an earlier
// node, then spreads timers over the finished list; the other puts endless actions on a flat row
// of children. `branching` must be at least 1, since it divides the index.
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
        // With a branching of 10, nodes 0 to 9 go under the scene and node 57 under nodes[4]; the
        // parent's index is always lower, so it already exists.
        Node* parent =
            i < options.branching ? scene : nodes[static_cast<size_t>(i / options.branching - 1)];
        parent->addChild(node, i % 3 - 1);
        nodes.push_back(node);
    }
    for (int i = 0; i < options.timers && !nodes.empty(); ++i) {
        // With 1000 nodes, timers 0, 1 and 2 land on nodes 0, 919 and 838. The loop's emptiness
        // test keeps this modulo from dividing by zero.
        Node* node = nodes[static_cast<size_t>(i * 7919) % nodes.size()];
        const float interval = i % 2 == 0 ? 0.0f : 0.1f * static_cast<float>(1 + i % 10);
        node->schedule(
            [node](float) {
                node->setPositionX(node->getPositionX() + 1.0f);
                // 960 is the grid's width, 48 columns of 20.
                if (node->getPositionX() > 960.0f) {
                    node->setPositionX(0.0f);
                }
            },
            interval, "timer" + std::to_string(i));
    }
    return scene;
}

Scene* buildActionScene(int nodes, int actionsPerNode) {
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 48) * 20.0f, static_cast<float>(i / 48) * 20.0f);
        scene->addChild(node);
        // Lengths run from 0.5 to 0.95 s, so neighbouring nodes fall out of step.
        const float length = 0.5f + 0.05f * static_cast<float>(i % 10);
        for (int a = 0; a < actionsPerNode; ++a) {
            ActionInterval* round = nullptr;
            switch (a % 5) {
                case 0:
                    round = Sequence::create(MoveBy::create(length, {10, 0}),
                                             MoveBy::create(length, {-10, 0}));
                    break;
                case 1:
                    // A relative turn that is not undone: four rounds make a full circle, while
                    // the other cases end each round where they began.
                    round = RotateBy::create(length, 90.0f);
                    break;
                case 2:
                    round = Sequence::create(EaseSineOut::create(ScaleTo::create(length, 1.2f)),
                                             ScaleTo::create(length, 1.0f));
                    break;
                case 3:
                    round =
                        Sequence::create(FadeTo::create(length, 128), FadeTo::create(length, 255));
                    break;
                default:
                    round = Sequence::create(DelayTime::create(length), Hide::create(),
                                             DelayTime::create(length), Show::create());
                    break;
            }
            node->runAction(RepeatForever::create(round));
        }
    }
    return scene;
}

}  // namespace engine::testing
