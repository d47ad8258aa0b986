// The widget base: touch plumbing over the input module's target listener, sizes and cloning.
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTargetListener.h"

namespace engine::ui {

// Gives widgets their touch handling, sizing and cloning. A touch enters through the listener,
// passes hitTest and reaches handleTouch, which updates the press state, informs the ancestor
// widgets, then runs the widget's own handler and the user's callback. Sizes go through
// applyContentSize, which sets the node's size and lets onSizeChanged arrange the content. Cloning
// makes an instance of the same kind, copies its properties and then clones the child widgets.
Widget::Widget() = default;

// The dispatcher drops the listener by itself once this node is gone.
Widget::~Widget() = default;

Widget* Widget::create() {
    return initAndAutorelease(new Widget());
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    // A widget's colour and opacity reach its children (a greyed cell greys its contents).
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// ---- Touches --------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    // The listener is made on first use, so a widget that was never touchable has none.
    if (enabled) {
        ensureListener();
    }
    updateListenerState();
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // The highlight is cleared before the press state is refreshed, so a widget disabled in
    // mid-press does not stay highlighted.
    if (!enabled) {
        highlighted_ = false;
    }
    updateListenerState();
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright == bright_) {
        return;
    }
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    // Stored even without a listener, because ensureListener hands the value to the one it
    // creates.
    swallowTouches_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

void Widget::addTouchEventListener(TouchCallback callback) {
    touchCallback_ = std::move(callback);
}

void Widget::ensureListener() {
    // A listener that is no longer registered is replaced by a new one.
    if (listener_ && listener_->isRegistered()) {
        return;
    }
    // The listener may outlive this widget by a moment inside the dispatcher, so it reaches the
    // widget only through a weak handle.
    WeakRef<Widget> weak(this);
    listener_ = TouchTargetListener::create();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->hitTest = [weak](const Vec2& world) {
        Widget* widget = weak.get();
        return widget && widget->hitTest(world);
    };
    listener_->onTouchPhase = [weak](TouchPhase phase, Touch* touch) {
        if (Widget* widget = weak.get()) {
            widget->handleTouch(phase, touch);
        }
    };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::updateListenerState() {
    if (listener_) {
        // Turning the listener off ends the touch it follows (the input module's rule).
        listener_->setEnabled(touchEnabled_ && enabled_);
    }
}

bool Widget::hitTest(const Vec2& world) const {
    // Pending layout in the ancestors can still move this widget, so it is settled before any box
    // is tested.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node)) {
            widget->layOutPendingChildren();
        }
    }
    if (!hitTestNodeBox(this, world)) {
        return false;
    }
    // A point inside this widget still misses if a clipping ancestor cuts it off, as with a row
    // scrolled partly out of its list.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->isClippingEnabled() && !hitTestNodeBox(widget, world)) {
            return false;
        }
    }
    return true;
}

void Widget::handleTouch(TouchPhase phase, Touch* touch) {
    // The callback may remove or release this widget; it stays alive until the call returns.
    RefPtr<Widget> hold(this);
    const Vec2 location = touch->getLocation();
    TouchEventType type = TouchEventType::Began;
    switch (phase) {
        case TouchPhase::Began:
            touchBeganPosition_ = location;
            touchMovePosition_ = location;
            highlighted_ = true;
            type = TouchEventType::Began;
            break;
        case TouchPhase::Moved:
            touchMovePosition_ = location;
            // The highlight goes when the finger leaves the widget or an ancestor is dragging, and
            // can return on a later move. The event type stays Moved either way.
            highlighted_ = hitTest(location) && !isTouchDraggedByAncestor();
            type = TouchEventType::Moved;
            break;
        case TouchPhase::Ended:
            touchEndPosition_ = location;
            highlighted_ = false;
            // A row that was dragged to scroll its list is not picked: only a tap picks it.
            type = isTouchDraggedByAncestor() ? TouchEventType::Canceled : TouchEventType::Ended;
            break;
        case TouchPhase::Cancelled:
            touchEndPosition_ = location;
            highlighted_ = false;
            type = TouchEventType::Canceled;
            break;
    }
    onPressStateChanged();
    // Ancestors hear of the event after its type is chosen, so whatever they do to their drag
    // state on release cannot turn a cancelled press into a tap.
    if (propagateTouchEvents_) {
        propagateTouchEvent(type, touch);
    }
    handleOwnTouchEvent(type, touch);
    // A copy: the callback may replace or clear itself.
    if (TouchCallback callback = touchCallback_) {
        callback(this, type);
    }
}

bool Widget::isTouchDraggedByAncestor() const {
    // A widget that does not pass its touches up ignores ancestor drags as well, so its release
    // counts as Ended.
    if (!propagateTouchEvents_) {
        return false;
    }
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->isDraggingTouch()) {
            return true;
        }
    }
    return false;
}

// Hands the event to the nearest ancestor that is a Widget, skipping plain nodes;
// interceptTouchEvent takes it further up.
void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            RefPtr<Widget> holdParent(widget);
            widget->interceptTouchEvent(type, this, touch);
            return;
        }
    }
}

// This base version just passes the event to the next widget up. `sender` stays the widget that
// was touched, not the one forwarding.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            RefPtr<Widget> holdParent(widget);
            widget->interceptTouchEvent(type, sender, touch);
            return;
        }
    }
}

// ---- Size -----------------------------------------------------------------------------------

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    // customSize_ is left as it is, so switching automatic sizing off again brings back the last
    // size that was set.
    ignoreSize_ = ignore;
    applyContentSize(ignore ? getVirtualRendererSize() : customSize_);
}

void Widget::setContentSize(const Size& size) {
    // Remembered in automatic mode too, where the content size keeps following the renderer: 200
    // by 50 set then takes effect once ignoring ends.
    customSize_ = size;
    applyContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
}

void Widget::applyContentSize(const Size& size) {
    // The qualified call matters: Widget::setContentSize would overwrite customSize_ with the
    // renderer's size and call back into this method without end.
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::updateSizeFromRenderer() {
    if (ignoreSize_) {
        applyContentSize(getVirtualRendererSize());
    } else {
        // The widget's size stands, but a new or changed renderer still has to be fitted and
        // centred in it.
        onSizeChanged();
    }
}

// A timeline's image track may target any widget; kinds without a picture ignore it here.
void Widget::setTimelineImage(const std::string& /*name*/, TextureResType /*type*/) {}

// ---- Clone ----------------------------------------------------------------------------------

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) {
        return nullptr;
    }
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// Subclasses return their own kind here; one that does not is cloned as a plain Widget.
Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget* /*model*/) {}

void Widget::copyClonedWidgetChildren(const Widget* model) {
    for (Node* child : model->getChildren()) {
        // Children that are not widgets are left out of the copy.
        if (const auto* widget = dynamic_cast<const Widget*>(child)) {
            if (Widget* copy = widget->clone()) {
                addChild(copy, copy->getLocalZOrder());
            }
        }
    }
}

void Widget::copyProperties(const Widget* model) {
    copyNodePropertiesFrom(*model);
    touchCallback_ = model->touchCallback_;
    setSwallowTouches(model->swallowTouches_);
    propagateTouchEvents_ = model->propagateTouchEvents_;
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    // Both size fields are in place before copySpecialProperties, whose setters may call
    // updateSizeFromRenderer and read them.
    ignoreSize_ = model->ignoreSize_;
    customSize_ = model->customSize_;
    copySpecialProperties(model);
    // Applied once more because a subclass may copy its content without refreshing the size.
    applyContentSize(ignoreSize_ ? getVirtualRendererSize() : customSize_);
    setTouchEnabled(model->touchEnabled_);
    // Needed besides setTouchEnabled, which returns early if the flag is unchanged, while enabled_
    // was written directly above.
    updateListenerState();
    onPressStateChanged();
}

// ---- Drawing --------------------------------------------------------------------------------

void Widget::drawRenderer(Node* renderer, Renderer& target, const AffineTransform& nodeToWorld) {
    if (!renderer) {
        return;
    }
    // Opacity and colour are handed over at every draw, since a renderer kept out of the children
    // gets nothing from the cascade.
    renderer->updateDisplayedOpacity(getDisplayedOpacity());
    renderer->updateDisplayedColor(getDisplayedColor());
    renderer->visit(target, nodeToWorld);
}

// ---- Look-up --------------------------------------------------------------------------------

Widget* findWidgetByName(Node* root, const std::string& name) {
    if (!root) {
        return nullptr;
    }
    // Searches depth first, the root before its children, so the first match in that order wins. A
    // plain node with the right name does not end the search; its children are still visited.
    if (root->getName() == name) {
        if (auto* widget = dynamic_cast<Widget*>(root)) {
            return widget;
        }
    }
    for (Node* child : root->getChildren()) {
        if (Widget* found = findWidgetByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
