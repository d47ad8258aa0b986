// The running scene as the script sees it: the printed tree of `print-scene`, and the
// front-most visible node of a name for `tap-widget` and `expect-widget`.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace velunor::host {

// The scene a script looks at: the running scene, or during a transition the incoming one.
// Null when nothing runs.
engine::Scene* findScriptScene();

// The class of `node` as its source names it, without namespaces: "Scene", "ImageView",
// "GameScene".
std::string nodeClassName(const engine::Node& node);

// One line per node, depth first in arrival order, two spaces of indent per level:
//   LayerColor name="Panel" tag=3 pos=(480,320) size=(200,100) visible=true
// pos is the node's position in world points; size its content size; visible its own flag.
std::string formatSceneTree(const engine::Node& root);

// The front-most node named `name` among those drawn (the node and every ancestor visible),
// in drawing order within `root`; null when there is none. Any kind of node counts: widgets,
// sprites and layers alike.
engine::Node* findFrontMostVisibleNode(engine::Node& root, std::string_view name);

}  // namespace velunor::host
