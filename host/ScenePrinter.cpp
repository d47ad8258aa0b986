// Walking the running scene for the script: printing it and finding named nodes.
#include "host/ScenePrinter.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "host/StorePrinter.h"

namespace velunor::host {
namespace {

// Up to two decimals, trailing zeros dropped: 480, 12.5, 1137.78.
std::string formatNumber(float value) {
    // The longest float, a negative one with 39 digits before the point, takes 43 characters and
    // the terminator, so 48 is enough.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out(text);
    // "%.2f" writes a point for every finite value, so the loop stops there at the latest:
    // "480.00" becomes "480." and then "480", never "48".
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    // A tiny negative such as -0.001 prints as "-0.00" and would end up as "-0".
    return out == "-0" ? "0" : out;
}

// The unqualified name: what follows the last "::" outside template brackets.
std::string withoutNamespaces(const std::string& name) {
    // Depth keeps separators inside brackets out of it: "a::Box<b::Item>" gives "Box<b::Item>",
    // not "Item>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

// A node's position is relative to its parent, so the parent does the conversion; a node without
// one is already in world terms.
engine::Vec2 worldPosition(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

// Hidden nodes are printed too, and so are their children, each with its own flag.
void appendTree(const engine::Node& node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    const engine::Vec2 position = worldPosition(node);
    const engine::Size& size = node.getContentSize();
    out += nodeClassName(node);
    out += " name=\"" + escapeStoreText(node.getName(), false) + "\"";
    out += " tag=" + std::to_string(node.getTag());
    out += " pos=(" + formatNumber(position.x) + "," + formatNumber(position.y) + ")";
    out += " size=(" + formatNumber(size.width) + "," + formatNumber(size.height) + ")";
    out += node.isVisible() ? " visible=true\n" : " visible=false\n";
    for (const engine::Node* child : node.getChildren()) {
        appendTree(*child, depth + 1, out);
    }
}

// Drawing order, as Node::visit goes: children below zero, the node, the others. The last
// match seen is the front-most.
void findInDrawOrder(engine::Node& node, std::string_view name, engine::Node*& found) {
    // A hidden node hides its whole subtree, so nothing below it can match.
    if (!node.isVisible()) {
        return;
    }
    const std::vector<engine::Node*> ordered = node.getChildrenInDrawOrder();
    // i carries on from the first loop into the second, which relies on the children coming sorted
    // by z order.
    size_t i = 0;
    for (; i < ordered.size() && ordered[i]->getLocalZOrder() < 0; ++i) {
        findInDrawOrder(*ordered[i], name, found);
    }
    if (node.getName() == name) {
        found = &node;
    }
    for (; i < ordered.size(); ++i) {
        findInDrawOrder(*ordered[i], name, found);
    }
}

}  // namespace

engine::Scene* findScriptScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // dynamic_cast gives null for a null scene, so the no-scene case falls through to the return
    // below.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        return transition->getInScene();
    }
    return scene;
}

std::string nodeClassName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return withoutNamespaces(status == 0 && demangled ? demangled.get() : mangled);
}

std::string formatSceneTree(const engine::Node& root) {
    std::string out;
    appendTree(root, 0, out);
    return out;
}

engine::Node* findFrontMostVisibleNode(engine::Node& root, std::string_view name) {
    engine::Node* found = nullptr;
    // The search below starts at root and cannot see a hidden ancestor above it, so those are
    // checked first.
    for (const engine::Node* ancestor = root.getParent(); ancestor;
         ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return nullptr;
        }
    }
    findInDrawOrder(root, name, found);
    return found;
}

}  // namespace velunor::host
