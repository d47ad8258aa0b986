// The node tree: properties, children in arrival order, life cycle, transforms, and the node's
// doors into the scheduler and the action manager. Ownership rules are in docs/engine.md.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;  // defined by engine/render; the scene module only passes it through visit/draw

class Node : public Ref {
  public:
    static constexpr int TAG_INVALID = -1;

    static Node* create();
    // Second-stage set-up run by `create`; false makes `create` return null.
    virtual bool init();

    // ---- Children ------------------------------------------------------------------------
    // The parent holds one reference on each child. A child that already has a parent, a null
    // child and a child that is an ancestor of this node are programmer errors.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    // Removing with clean-up runs onExit (when running), then drops every action and schedule
    // of the node and its whole subtree. Without clean-up the node keeps them (paused while off
    // stage), which is what reparenting wants.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Direct children only; the first match in arrival order; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first pre-order search of the subtree in arrival order; this node itself is not a
    // candidate. Null when nothing matches.
    Node* findDescendantByName(const std::string& name) const;

    // Arrival order (the order of addChild). Callers that call out while iterating copy it.
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // Stable by local z-order, then arrival; drawing and touch order. A copy.
    std::vector<Node*> getChildrenInDrawOrder() const;
    Node* getParent() const { return parent_; }

    // ---- Properties ----------------------------------------------------------------------
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // In units of the content size: (0, 0) bottom-left, (1, 1) top-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner (scenes and layers), while scale and
    // rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // Negative scales mirror. getScale answers the x scale.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual float getScale() const { return scaleX_; }
    virtual float getScaleX() const { return scaleX_; }
    virtual float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotation_; }

    // Orders siblings for drawing and touch; never changes the arrival order.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Opacity 0-255 and colour. Displayed values multiply in the parent's displayed value when
    // the parent cascades; a parent that does not cascade passes 255 / white down.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Called when the displayed value changes; subclasses that cache vertex colours override.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // The game's own slot: the engine stores it and copies it with the node's properties.
    void setGameData(std::any data) { gameData_ = std::move(data); }
    const std::any& getGameData() const { return gameData_; }
    std::any& getGameData() { return gameData_; }

    // Run once, at the start of the node's destructor (the node must not be touched from it).
    void setDestructionCallback(std::function<void()> callback) {
        destructionCallback_ = std::move(callback);
    }

    // ---- Life cycle ----------------------------------------------------------------------
    // True between onEnter and onExit: the node is in the running scene.
    bool isRunning() const { return running_; }
    // Overrides call the base first (onEnter) or last (onExit). onEnter marks the node running,
    // resumes its schedules and actions (unless paused) and then enters the children in arrival
    // order; onExit pauses them, marks it stopped and then exits the children.
    virtual void onEnter();
    virtual void onExit();
    // Drops every action and schedule of the node and its subtree. Overrides call the base.
    virtual void cleanup();
    // The per-frame update entry, called when scheduleUpdate is on.
    virtual void update(float dt);

    // An explicit pause of the node's schedules, actions and listeners; it outlives leaving and
    // re-entering the scene. isPaused is true when paused or not running.
    void pause();
    void resume();
    bool isPaused() const { return paused_ || !running_; }

    // ---- Schedules -----------------------------------------------------------------------
    // Keyed on this node: a second schedule of a key updates the first. Schedules made while
    // the node is off the running scene wait until it enters.
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame; the phase lets skeletons and particles update after actions.
    void scheduleUpdate(UpdatePhase phase = UpdatePhase::Timers);
    void unscheduleUpdate();

    // ---- Actions -------------------------------------------------------------------------
    // The action manager holds the action and this node while the action runs. An action run
    // on a node off the running scene starts when the node enters.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    // The first running action with the tag; a finished action is not found.
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- Transforms ----------------------------------------------------------------------
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The axis-aligned box of the content rect in the parent's space.
    virtual Rect getBoundingBox() const;

    // ---- Drawing -------------------------------------------------------------------------
    // Visits visible nodes: children with negative z, then this node's draw, then the rest, in
    // draw order. Subclasses that clip or draw off-screen override.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone; the base draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

  protected:
    Node();
    ~Node() override;

    // Copies every property of `source` (not its children, actions or schedules), the game's
    // data slot included; the widget clone builds on it.
    void copyNodePropertiesFrom(const Node& source);

  private:
    void insertChild(Node* child, int localZOrder);
    // What the children multiply in: the displayed value when cascading, else 255 / white.
    uint8_t opacityForChildren() const;
    Color3B colorForChildren() const;
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }
    static Scheduler* scheduler();
    static ActionManager* actionManager();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // arrival order; each holds one reference
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderDirty_ = false;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    mutable AffineTransform nodeToParent_;
    mutable bool transformDirty_ = true;

    int localZOrder_ = 0;
    int tag_ = TAG_INVALID;
    std::string name_;
    bool visible_ = true;

    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;

    std::any gameData_;
    std::function<void()> destructionCallback_;
};

// The create pattern shared by engine classes: `return initAndAutorelease(new T(...));` inside a
// static create, or with the init step to run: `initAndAutorelease(new T, [&](T& t) { return
// t.init(name); })`. Null (and the object freed) when init fails.
template <class T, class Init>
T* initAndAutorelease(T* object, Init init) {
    if (!init(*object)) {
        object->release();
        return nullptr;
    }
    return autoreleased(object);
}

template <class T>
T* initAndAutorelease(T* object) {
    return initAndAutorelease(object, [](T& created) { return created.init(); });
}

}  // namespace engine
