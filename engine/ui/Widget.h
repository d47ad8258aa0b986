// The widget base: a node with a name the game finds it by, touch handling with a callback,
// enabled and bright states, a custom size or the size of what it shows, and deep cloning.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/input/Event.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
class TouchTargetListener;
}  // namespace engine

namespace engine::ui {

class Widget : public Node {
  public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    // Where a picture comes from: a local image file, or a frame of the sprite-frame cache.
    enum class TextureResType { Local, Plist };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    // A plain widget that shows nothing (the "Node" kind of layout files).
    static Widget* create();
    bool init() override;

    // ---- Touches ------------------------------------------------------------------------
    // A widget takes a touch when touch is enabled and the widget is enabled, it and every
    // ancestor are visible, and the touch begins inside its world box (and inside the box of
    // every clipping ancestor). It swallows the touches it takes. Its callback hears Began,
    // Moved, then Ended (released over the widget) or Canceled (released elsewhere, or taken
    // away by the system). Turning touch off or disabling the widget during a touch ends that
    // touch for it: nothing more of it arrives, even when it is turned on again.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Not bright shows the widget's disabled look (a button's disabled image); touches unchanged.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    // True while a touch it took is down over it.
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Touches a widget takes are also shown to the list view that holds it, so that dragging
    // over a row scrolls the list. On by default.
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

    // Replaces the callback; an empty function clears it. The widget holds itself while its
    // callback runs, so the callback may remove or release it.
    void addTouchEventListener(TouchCallback callback);
    // The same, bound to a member function; nothing is called once `target` is destroyed.
    template <class T>
    void addTouchEventListener(T* target, void (T::*method)(Ref*, TouchEventType)) {
        static_assert(std::is_base_of_v<Ref, T>, "the target must be an engine object");
        WeakRef<T> weak(target);
        addTouchEventListener([weak, method](Ref* sender, TouchEventType type) {
            if (T* object = weak.get()) {
                (object->*method)(sender, type);
            }
        });
    }

    // World points of the touch this widget took last.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // Whether a world point lies in the widget's box (edges included) and inside every clipping
    // ancestor; a widget at scale 0 is never hit.
    virtual bool hitTest(const Vec2& world) const;

    // ---- Size ---------------------------------------------------------------------------
    // Ignoring content adaptation, the widget's size is the own size of what it shows (its
    // image or text) and follows it; otherwise it is the custom size of setContentSize, and
    // what it shows is fitted to it. Panels and lists always use their custom size.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // Sets the custom size; while content adaptation is ignored the size stays the own size.
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return customSize_; }
    // The own size of what the widget shows; zero for a plain widget.
    virtual Size getVirtualRendererSize() const { return Size::ZERO; }

    // ---- Clone --------------------------------------------------------------------------
    // A deep copy (autoreleased): the same kind with every node and widget property, the
    // game's data slot, the images and texts, the touch callback, and clones of the widget
    // children in order. Actions, schedules and non-widget children are not copied.
    Widget* clone() const;

    // Whether the widget cuts its children to its box (panels and lists can).
    virtual bool isClippingEnabled() const { return false; }
    // A widget that places its children lazily (a list filled row by row) places them now; a hit
    // test calls it on every ancestor before it reads a position.
    virtual void layOutPendingChildren() const {}

    // A timeline key that changes the picture of the widget; the base has none to change.
    virtual void setTimelineImage(const std::string& name, TextureResType type);

  protected:
    Widget();
    ~Widget() override;

    // ---- Subclass hooks -----------------------------------------------------------------
    // A fresh, empty widget of the same kind; clone then copies everything into it.
    virtual Widget* createCloneInstance() const;
    // Copies the kind's own state (images, texts, percent); the base copies nothing.
    virtual void copySpecialProperties(const Widget* model);
    // Clones the model's widget children into this one; lists override it for their items.
    virtual void copyClonedWidgetChildren(const Widget* model);
    // After the content size changed, so what the widget shows follows.
    virtual void onSizeChanged() {}
    // After highlighted, enabled or bright changed, so the look follows.
    virtual void onPressStateChanged() {}
    // Kinds call it when the own size of what they show changed (a new image or text).
    void updateSizeFromRenderer();
    // A touch taken by the descendant `sender`, passed up from widget to widget; lists scroll
    // with it. The base passes it on to the nearest widget ancestor.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // A touch this widget took, before its callback hears it; lists scroll with it.
    virtual void handleOwnTouchEvent(TouchEventType /*type*/, Touch* /*touch*/) {}
    // True when the touch in progress has dragged this widget's content (a list scrolled
    // beyond a small threshold): a descendant that passed the touch on ends it as canceled.
    virtual bool isDraggingTouch() const { return false; }

    // Draws a node the widget owns but keeps out of its children (its image, its text) as if it
    // were its first child, in this widget's displayed colour and opacity.
    void drawRenderer(Node* renderer, Renderer& target, const AffineTransform& nodeToWorld);

  private:
    void copyProperties(const Widget* model);
    // Some widget ancestor turned the touch this widget passes on into a drag.
    bool isTouchDraggedByAncestor() const;
    void ensureListener();
    void updateListenerState();
    void handleTouch(TouchPhase phase, Touch* touch);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void applyContentSize(const Size& size);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool ignoreSize_ = false;
    Size customSize_;
    TouchCallback touchCallback_;
    // Made at the first setTouchEnabled(true) and registered with the event dispatcher, which
    // drops it when this widget is destroyed.
    RefPtr<TouchTargetListener> listener_;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
};

// Depth-first pre-order search of `root` and its subtree (root itself first, children in
// arrival order) for the first widget with `name`; null when none. Silent.
Widget* findWidgetByName(Node* root, const std::string& name);

}  // namespace engine::ui
