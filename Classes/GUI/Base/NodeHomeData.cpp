// The node home data, held in the engine node's game-data slot.
#include "GUI/Base/NodeHomeData.h"

#include <any>

#include "Common/VexoUtils.h"
#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

// Keeps per-node values in the node's std::any slot. Writers go through of(), which fills an empty
// slot; readers go through find(), which writes nothing, so reading leaves an untouched node's
// slot empty and the getters supply the defaults. The home position is held as text:
// setHomePosition formats it and getHomePosition parses it back.
NodeHomeData& NodeHomeData::of(engine::Node* node) {
    engine::engineAssert(node != nullptr, "NodeHomeData::of: null node");
    std::any& slot = node->getGameData();
    if (!slot.has_value()) {
        slot = NodeHomeData{};
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and its
    // result points into the slot, so writes through it persist.
    NodeHomeData* data = std::any_cast<NodeHomeData>(&slot);
    engine::engineAssert(data != nullptr,
                         "NodeHomeData: the node's game-data slot holds another type");
    // Matters only if the assertion returns: the foreign value is replaced, and lost, so that the
    // reference below is valid.
    if (data == nullptr) {
        slot = NodeHomeData{};
        data = std::any_cast<NodeHomeData>(&slot);
    }
    return *data;
}

const NodeHomeData* NodeHomeData::find(const engine::Node* node) {
    engine::engineAssert(node != nullptr, "NodeHomeData::find: null node");
    if (node == nullptr) {
        return nullptr;
    }
    const std::any& slot = node->getGameData();
    const NodeHomeData* data = std::any_cast<NodeHomeData>(&slot);
    // An empty slot is normal and passes; only a foreign type trips this.
    engine::engineAssert(data != nullptr || !slot.has_value(),
                         "NodeHomeData: the node's game-data slot holds another type");
    return data;
}

void NodeHomeData::setHomePosition(engine::Node* node) {
    of(node).homePosition = vexo::VexoUtils::pointToString(node->getPosition());
}

engine::Vec2 NodeHomeData::getHomePosition(const engine::Node* node) {
    return vexo::VexoUtils::toPoint(getHomePositionText(node));
}

std::string NodeHomeData::getHomePositionText(const engine::Node* node) {
    const NodeHomeData* data = find(node);
    return data != nullptr ? data->homePosition : std::string();
}

int NodeHomeData::getNodeCounter(const engine::Node* node) {
    const NodeHomeData* data = find(node);
    return data != nullptr ? data->nodeCounter : 0;
}

int NodeHomeData::getNodeIndex(const engine::Node* node) {
    const NodeHomeData* data = find(node);
    return data != nullptr ? data->nodeIndex : 0;
}

int NodeHomeData::getNodeKind(const engine::Node* node) {
    const NodeHomeData* data = find(node);
    return data != nullptr ? data->nodeKind : 0;
}
