// Node: the tree, the life cycle, displayed opacity and colour, and the doors into the scheduler
// and the action manager. Loops that call out iterate over a held copy of the children.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

using HeldChildren = std::vector<RefPtr<Node>>;

// Each entry holds a reference, so a child removed by a callback stays alive until the loop ends.
// It may no longer belong to this node by then, which is why the loops over such a copy compare
// parent_ first.
HeldChildren holdChildren(const std::vector<Node*>& children) {
    return HeldChildren(children.begin(), children.end());
}

// Scales value by parentValue/255; adding 127 before the division rounds to nearest. 255 is
// neutral, since (v * 255 + 127) / 255 gives v, and 128 with 128 gives 16511 / 255 = 64. The
// product is at most 65025, so the cast back cannot overflow.
uint8_t multiplyChannel(uint8_t value, uint8_t parentValue) {
    return static_cast<uint8_t>((static_cast<unsigned>(value) * parentValue + 127) / 255);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (destructionCallback_) {
        // Moved into a local and cleared before the call, so the member is already empty while the
        // callback runs and cannot fire a second time.
        const std::function<void()> callback = std::move(destructionCallback_);
        destructionCallback_ = nullptr;
        callback();
    }
    // A node dropped without clean-up still has its entries; they cannot outlive it.
    scheduler()->unscheduleAll(this);
    // Let go of the list first: a child's destruction callback may look at this node, and must
    // find no child that is already freed.
    std::vector<Node*> children;
    children.swap(children_);
    drawOrder_.clear();
    // A child that someone else still holds survives the release, so its parent_ is cleared first;
    // otherwise it would point at a destroyed node.
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return initAndAutorelease(new Node());
}

bool Node::init() {
    return true;
}

Scheduler* Node::scheduler() {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::actionManager() {
    return Director::getInstance()->getActionManager();
}

// ---- Children -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    engineAssert(child != nullptr, "Node::addChild: the child is null");
    if (child) {
        insertChild(child, child->localZOrder_);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        // Set before insertion, because on a running parent insertChild calls the child's onEnter,
        // which can then already see the tag.
        child->tag_ = tag;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->name_ = name;
    }
    insertChild(child, localZOrder);
}

// All addChild overloads end here. The child is checked, linked, given its displayed opacity and
// colour, and only then entered. When a check fails and the assertion lets execution go on, the
// function returns with the tree unchanged.
void Node::insertChild(Node* child, int localZOrder) {
    engineAssert(child != nullptr, "Node::addChild: the child is null");
    if (!child) {
        return;
    }
    engineAssert(child->parent_ == nullptr,
                 "Node::addChild: the child already has a parent; remove it first");
    if (child->parent_) {
        return;
    }
    // Walks from this node up to the root. Starting at this node also refuses adding a node to
    // itself. A cycle would make the recursive walks, such as cleanup and visit, run without end.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        engineAssert(ancestor != child, "Node::addChild: a node cannot become its own descendant");
        if (ancestor == child) {
            return;
        }
    }
    // This reference belongs to children_; detachChild or the destructor gives it back.
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    drawOrderDirty_ = true;
    // The displayed values may stem from an earlier parent or from none, so they are recomputed
    // down the child's subtree for this one.
    child->updateDisplayedOpacity(opacityForChildren());
    child->updateDisplayedColor(colorForChildren());
    // Kept last: onEnter may run game code, even code that removes the child again, and that code
    // needs a fully linked child.
    if (running_) {
        child->onEnter();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        // Goes through the parent's virtual removeChild, so a subclass that overrides removal also
        // sees this path.
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // A null pointer or a node that is not a direct child is simply not found, and the call does
    // nothing.
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        detachChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // Held until it is out of the list: onExit and cleanup run the game's code.
    const RefPtr<Node> held(child);
    // onExit and cleanup run while the child is still linked, so their code can reach the parent.
    // Exit comes first, so the child is already stopped when its actions and schedules are
    // dropped.
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Looked up again: the child's own onExit may have removed it already.
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) {
        // The nested removal has already released the list's reference; releasing again here would
        // take one that belongs to someone else.
        return;
    }
    children_.erase(found);
    drawOrderDirty_ = true;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Tags come from layout files and saved data, so the invalid one is bad input, not a bug.
    if (tag == TAG_INVALID) {
        logWarning("scene", "removeChildByTag(-1) on \"%s\": -1 is no tag; nothing removed",
                   name_.c_str());
        return;
    }
    // Removes just the first match; further children with the same tag stay.
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Callbacks run during removal may drop the last outside reference to this node, so it holds
    // itself until the loop is done.
    const RefPtr<Node> self(this);
    for (const RefPtr<Node>& child : holdChildren(children_)) {
        // Skips children that an earlier callback removed or moved to another parent. Children
        // added by callbacks are not in the copy and stay.
        if (child->parent_ == this) {
            removeChild(child.get(), cleanup);
        }
    }
}

Node* Node::getChildByTag(int tag) const {
    if (tag == TAG_INVALID) {
        logWarning("scene", "getChildByTag(-1) on \"%s\": -1 is no tag; no child", name_.c_str());
        return nullptr;
    }
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

// A child's whole subtree is searched before its next sibling. With children "panel" (containing
// "ok") and then "ok", the result is the one inside "panel", although the other is closer to this
// node.
Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
        if (Node* found = child->findDescendantByName(name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Node*> Node::getChildrenInDrawOrder() const {
    // Sorting waits until someone asks, so adding many children costs one sort. The sort must be
    // stable to keep arrival order among equals: z values 0, -1, 0 give second, first, third
    // child.
    if (drawOrderDirty_) {
        drawOrder_ = children_;
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
            return a->localZOrder_ < b->localZOrder_;
        });
        drawOrderDirty_ = false;
    }
    return drawOrder_;
}

// ---- Properties -----------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) {
        return;
    }
    localZOrder_ = z;
    if (parent_) {
        // The cached order that depends on this z belongs to the parent, so it is the parent's
        // flag that is set, not this node's.
        parent_->drawOrderDirty_ = true;
    }
}

uint8_t Node::opacityForChildren() const {
    return cascadeOpacity_ ? displayedOpacity_ : 255;
}

Color3B Node::colorForChildren() const {
    return cascadeColor_ ? displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // The displayed value is always rebuilt from opacity_ and what the parent passes down, never
    // from the previous displayed value, so repeated changes do not pile up rounding errors.
    updateDisplayedOpacity(parent_ ? parent_->opacityForChildren() : 255);
}

// Takes what the parent passes down and recurses through the subtree. Own opacity 128 with 128
// from the parent displays as 64; the children then receive 64 if this node cascades, or 255 if it
// does not.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    for (Node* child : children_) {
        child->updateDisplayedOpacity(opacityForChildren());
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) {
        return;
    }
    cascadeOpacity_ = enabled;
    // The flag affects only what is passed down, so this node's own displayed opacity needs no
    // update.
    for (Node* child : children_) {
        child->updateDisplayedOpacity(opacityForChildren());
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {multiplyChannel(color_.r, parentColor.r),
                       multiplyChannel(color_.g, parentColor.g),
                       multiplyChannel(color_.b, parentColor.b)};
    for (Node* child : children_) {
        child->updateDisplayedColor(colorForChildren());
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) {
        return;
    }
    cascadeColor_ = enabled;
    for (Node* child : children_) {
        child->updateDisplayedColor(colorForChildren());
    }
}

void Node::copyNodePropertiesFrom(const Node& source) {
    position_ = source.position_;
    anchorPoint_ = source.anchorPoint_;
    contentSize_ = source.contentSize_;
    scaleX_ = source.scaleX_;
    scaleY_ = source.scaleY_;
    rotation_ = source.rotation_;
    ignoreAnchorPointForPosition_ = source.ignoreAnchorPointForPosition_;
    // The fields above are written without their setters, so the cached transform has to be marked
    // stale by hand.
    markTransformDirty();
    // Uses the setter so that a parent this node already has will sort its children again.
    setLocalZOrder(source.localZOrder_);
    tag_ = source.tag_;
    name_ = source.name_;
    visible_ = source.visible_;
    // Both cascade flags are set before setOpacity and setColor, which push values down to this
    // node's children and must do so by the new flags. Displayed values are not copied but
    // recomputed against this node's own parent.
    cascadeOpacity_ = source.cascadeOpacity_;
    cascadeColor_ = source.cascadeColor_;
    setOpacity(source.opacity_);
    setColor(source.color_);
    gameData_ = source.gameData_;
}

// ---- Life cycle -----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before anything else, so schedules and actions started by code called from here find
    // isPaused() false, and children added meanwhile are entered by insertChild.
    running_ = true;
    if (!paused_) {
        scheduler()->resumeTarget(this);
        actionManager()->resumeTarget(this);
    }
    for (const RefPtr<Node>& child : holdChildren(children_)) {
        // A child's onEnter may take this node (or a sibling) off the stage again.
        if (!running_) {
            break;
        }
        // A child that was removed and added again during this loop has already been entered by
        // insertChild; the running_ test prevents a second onEnter.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    // Cleared before the children exit: a child added from one of their onExit calls is then not
    // entered, which matters because the held copy would not include it for exiting.
    running_ = false;
    for (const RefPtr<Node>& child : holdChildren(children_)) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Leaves the tree and running_ untouched; it only drops work, first this node's and then that of
// its descendants.
void Node::cleanup() {
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAll(this);
    for (const RefPtr<Node>& child : holdChildren(children_)) {
        if (child->parent_ == this) {
            child->cleanup();
        }
    }
}

void Node::update(float) {}

void Node::pause() {
    // Affects this node alone; its children carry on. The flag is what keeps onEnter from resuming
    // the node later.
    paused_ = true;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    // Off stage only the flag is cleared, and the next onEnter does the resuming.
    if (running_) {
        scheduler()->resumeTarget(this);
        actionManager()->resumeTarget(this);
    }
}

// ---- Schedules ------------------------------------------------------------------------------

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    scheduler()->schedule(std::move(callback), this, interval, REPEAT_FOREVER, 0.0f, isPaused(),
                          key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, isPaused(), key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // Zero repeats after the first call, so the callback runs once when the delay has passed.
    scheduler()->schedule(std::move(callback), this, 0.0f, 0, delay, isPaused(), key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate(UpdatePhase phase) {
    // The lambda holds a bare pointer to this node, not a reference, so the entry must be gone
    // before the node is; the destructor's unscheduleAll sees to that. The call to update is
    // virtual and reaches the subclass.
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, phase, isPaused());
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

// ---- Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    engineAssert(action != nullptr, "Node::runAction: the action is null");
    if (!action) {
        return nullptr;
    }
    // Passing isPaused() makes an action added off stage or during a pause wait for resumeTarget.
    actionManager()->addAction(action, this, isPaused());
    return action;
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Drawing --------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, whatever the children's own visibility.
    if (!visible_) {
        return;
    }
    // The node's own transform applies first, then the parent's; the result serves both draw and
    // the children.
    const AffineTransform nodeToWorld = getNodeToParentTransform().then(parentToWorld);
    const HeldChildren ordered = holdChildren(getChildrenInDrawOrder());
    // Both loops share the index, relying on the list being sorted by z. With z values -1, 0 and
    // 2, the first loop visits -1, this node draws itself, and the second loop goes on with 0 and
    // 2.
    size_t i = 0;
    for (; i < ordered.size() && ordered[i]->localZOrder_ < 0; ++i) {
        if (ordered[i]->parent_ == this) {
            ordered[i]->visit(renderer, nodeToWorld);
        }
    }
    draw(renderer, nodeToWorld);
    for (; i < ordered.size(); ++i) {
        if (ordered[i]->parent_ == this) {
            ordered[i]->visit(renderer, nodeToWorld);
        }
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
