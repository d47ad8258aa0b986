// The game's own values on every display node: the home position a dragged widget returns to,
// and three small integers that screens tag nodes with.
#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// Kept in the node's game-data slot, so every node carries it (widgets from layout files too),
// it goes with the node, and widget clones copy it. A node that never had a value written reads
// an empty home text, which is the point (0, 0), and 0 for the integers. The slot belongs to this
// data: a node whose slot holds anything else is a programmer error.
struct NodeHomeData {
    // "{%f,%f}", a point in the parent's space; empty until first written.
    std::string homePosition;
    int nodeCounter = 0;
    int nodeIndex = 0;
    int nodeKind = 0;

    // The node's data, created empty on first use. The reference lives as long as the node.
    static NodeHomeData& of(engine::Node* node);
    // The node's data, or null when nothing was ever written to it.
    static const NodeHomeData* find(const engine::Node* node);

    // Stores the node's current position as its home ("{%f,%f}", six decimals).
    static void setHomePosition(engine::Node* node);
    // The home text read as a point ("{%g,%g}"); empty or unreadable parts read as 0.
    static engine::Vec2 getHomePosition(const engine::Node* node);
    static std::string getHomePositionText(const engine::Node* node);

    static void setNodeCounter(engine::Node* node, int value) { of(node).nodeCounter = value; }
    static int getNodeCounter(const engine::Node* node);
    static void setNodeIndex(engine::Node* node, int value) { of(node).nodeIndex = value; }
    static int getNodeIndex(const engine::Node* node);
    static void setNodeKind(engine::Node* node, int value) { of(node).nodeKind = value; }
    static int getNodeKind(const engine::Node* node);
};
