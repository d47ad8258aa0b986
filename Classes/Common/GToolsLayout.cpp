// The toolbox's layout against the 960 x 640 authoring space and the world geometry of nodes.
#include "App/GameScale.h"
#include "Common/GTools.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// Fits nodes placed for the authoring space to the current window, and converts between world and
// parent space. The layout methods turn into numeric codes for autoLayoutNode, which rejects a
// null node and passes each code to applyLayoutCode, so the helpers below use the node unchecked.
// The scaling codes multiply by GAME_SCALE_X and GAME_SCALE_Y, which are zero before launch, so
// they must run after it. Results overwrite the node's own values, so a layout is meant to be
// applied once per node.
engine::Size window() {
    return engine::Director::getInstance()->getWinSize();
}

// Keeps the distance to the top edge: y 600 lies 40 below 640, so in a window 720 high it becomes
// 680. A second call would move it up again.
void keepTop(engine::Node* node) {
    node->setPositionY(window().height - (AUTHOR_HEIGHT - node->getPositionY()));
}

// The same for the right edge: x 900 in a window 1280 wide becomes 1280 - 60 = 1220.
void keepRight(engine::Node* node) {
    node->setPositionX(window().width - (AUTHOR_WIDTH - node->getPositionX()));
}

// The value is set in the parent's space, so it is the window's middle only if the parent sits
// unscaled at the window's origin.
void centreX(engine::Node* node) {
    node->setPositionX(window().width / 2.0f);
}

void centreY(engine::Node* node) {
    node->setPositionY(window().height / 2.0f);
}

// Multiplies the scale the node already has: 0.5 at a factor of 1.25 gives 0.625, and a repeat
// would scale it further.
void scaleX(engine::Node* node) {
    node->setScaleX(node->getScaleX() * GAME_SCALE_X);
}

void scaleY(engine::Node* node) {
    node->setScaleY(node->getScaleY() * GAME_SCALE_Y);
}

void scalePosition(engine::Node* node) {
    const engine::Vec2 position = node->getPosition();
    node->setPosition(position.x * GAME_SCALE_X, position.y * GAME_SCALE_Y);
}

void scaleContentSize(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    node->setContentSize({size.width * GAME_SCALE_X, size.height * GAME_SCALE_Y});
}

// Each code works on what the codes before it left, so their order can matter: 15 before 1 scales
// y first and then anchors it to the top.
void applyLayoutCode(engine::Node* node, int code) {
    switch (code) {
        case 1:
            keepTop(node);
            break;
        case 2:  // bottom-anchored: y stays
        case 3:  // left-anchored: x stays
            break;
        case 4:
            keepRight(node);
            break;
        case 5:
            centreX(node);
            centreY(node);
            break;
        case 6:
            centreX(node);
            break;
        case 7:
            centreY(node);
            break;
        case 8:
            centreX(node);
            keepTop(node);
            break;
        // Same effect as 6, because y needs no change to stay at the bottom; likewise 10 equals 7
        // for the left edge.
        case 9:
            centreX(node);
            break;
        case 10:
            centreY(node);
            break;
        case 11:
            centreY(node);
            keepRight(node);
            break;
        case 12:
            scaleX(node);
            scaleY(node);
            break;
        case 13:
            scaleX(node);
            break;
        case 14:
            scaleY(node);
            break;
        case 15:
            scalePosition(node);
            break;
        case 16:
            scaleContentSize(node);
            break;
        default:  // codes above 16 are skipped
            break;
    }
}

// The root is compared first and wins over a descendant of the same name.
engine::Node* findInTree(engine::Node* root, const std::string& name) {
    if (root->getName() == name) {
        return root;
    }
    return root->findDescendantByName(name);
}

}  // namespace

// The braces choose the initializer_list overload directly instead of the template.
void GTools::layoutTop(engine::Node* node) {
    autoLayoutNode(node, {1});
}

// Authored y is already measured from the bottom edge, so there is nothing to move; the same holds
// for x and the left edge.
void GTools::layoutBottom(engine::Node*) {}

void GTools::layoutLeft(engine::Node*) {}

void GTools::layoutRight(engine::Node* node) {
    autoLayoutNode(node, {4});
}

void GTools::layoutCenter(engine::Node* node) {
    autoLayoutNode(node, {5});
}

void GTools::layoutScale(engine::Node* node) {
    autoLayoutNode(node, {12});
}

void GTools::layoutScaleX(engine::Node* node) {
    autoLayoutNode(node, {13});
}

void GTools::layoutScaleY(engine::Node* node) {
    autoLayoutNode(node, {14});
}

// Changes position and content size but not the node's scale.
void GTools::nodeReLayout(engine::Node* node) {
    autoLayoutNode(node, {15, 16});
}

void GTools::adjustLayoutPostion(engine::Node*) {}

void GTools::autoLayoutNode(engine::Node* node, std::initializer_list<int> codes) {
    if (node == nullptr) {
        return;
    }
    for (int code : codes) {
        // Ends the whole list, not just this entry: in {1, 0, 4} the 4 is never applied.
        if (code <= 0) {
            break;
        }
        applyLayoutCode(node, code);
    }
}

engine::Vec2 GTools::toWorldPoint(engine::Node* node) {
    if (node == nullptr) {
        return engine::Vec2::ZERO;
    }
    // A node's position is given in its parent's space, so the parent converts it, not the node.
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

void GTools::placeAtWorldPoint(engine::Node* node, const engine::Vec2& world) {
    if (node == nullptr) {
        return;
    }
    engine::Node* parent = node->getParent();
    node->setPosition(parent != nullptr ? parent->convertToNodeSpace(world) : world);
}

engine::Rect GTools::toWorldRect(engine::Node* node) {
    if (node == nullptr) {
        return engine::Rect::ZERO;
    }
    // The bounding box is in the parent's space too, hence the parent's transform.
    const engine::Rect box = node->getBoundingBox();
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->getNodeToWorldTransform().applyToRect(box) : box;
}

void GTools::setWidgetZOrder(engine::Node* root, const std::string& name, int z) {
    if (root == nullptr) {
        return;
    }
    if (engine::Node* widget = findInTree(root, name)) {
        widget->setLocalZOrder(z);
    }
}
