// A scrolling list: item bookkeeping, layout in the inner container, jumps, timed scrolls and
// dragging, and a thin scroll bar.
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {

// Keeps an ordered list of weak references to items whose parent is an inner container, and
// scrolls by moving that container. Appending marks the layout as pending; the next getter,
// position change or visit then runs doLayout, which sizes the container and places the items in
// it. Jumps, timed scrolls and drags all end in setInnerContainerPosition, which clamps to the
// range minimumPosition gives. pruneItems brings the list back in line with the container before
// entries are read, since an item can leave its parent without the list being told.
const char* const AUTO_SCROLL_KEY = "ListView.autoScroll";
constexpr float SCROLL_BAR_WIDTH = 4.0f;
constexpr float SCROLL_BAR_MARGIN = 2.0f;
// A touch that moves further than this along the list (in its points) is a drag, not a tap.
constexpr float DRAG_THRESHOLD = 10.0f;
const Color4B SCROLL_BAR_COLOR{52, 65, 87, 150};

// The room an item takes in the list: its size at its scale.
Size itemExtent(const Widget* item) {
    const Size& size = item->getContentSize();
    // The absolute value gives a mirrored item the same room: 100 x 40 at scale (-1, 0.5) takes
    // 100 x 20. A negative extent would make the layout run backwards.
    return {size.width * std::fabs(item->getScaleX()), size.height * std::fabs(item->getScaleY())};
}

}  // namespace

ListView* ListView::create() {
    return initAndAutorelease(new ListView());
}

bool ListView::init() {
    if (!Layout::init()) {
        return false;
    }
    innerContainer_ = Layout::create();
    // The qualified call makes the container a direct child of the list. The list's own addChild
    // would treat it as an item and try to put it into itself.
    Layout::addChild(innerContainer_, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ListView::setDirection(Direction direction) {
    direction_ = direction;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    doLayout();
}

// ---- Items ----------------------------------------------------------------------------------

void ListView::pruneItems() const {
    // An entry is stale when its widget is gone or now has another parent. After this call the
    // remaining entries can be dereferenced without a null test, which the callers rely on.
    std::erase_if(items_, [this](const WeakRef<Widget>& item) {
        return !item || item.get()->getParent() != innerContainer_;
    });
}

// Takes parentless items only: after the asserts, a null or already parented item is ignored and
// the list stays as it was. An insertion before the end lays out at once, unlike an append.
void ListView::addItem(Widget* item, size_t index) {
    engineAssert(item != nullptr, "ListView: a null item");
    engineAssert(item->getParent() == nullptr, "ListView: the item already has a parent");
    if (!item || item->getParent()) {
        return;
    }
    if (index >= items_.size()) {
        // Appending needs no pruning (stale entries are dropped on the next look), and the
        // layout waits for the next read, so filling a list row by row stays linear.
        innerContainer_->addChild(item, item->getLocalZOrder());
        items_.emplace_back(item);
        layoutPending_ = true;
        return;
    }
    pruneItems();
    innerContainer_->addChild(item, item->getLocalZOrder());
    // Pruning may leave fewer entries than the index tested above. With 5 entries, 2 of them
    // stale, index 4 gets past the append test and is then cut to 3, the new end.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                  WeakRef<Widget>(item));
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item) {
    addItem(item, SIZE_MAX);
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    addItem(item, index);
}

void ListView::removeItem(size_t index, bool cleanup) {
    // Prune first, so that the index counts live items, as it does for getItem and getIndex.
    pruneItems();
    if (index >= items_.size()) {
        return;
    }
    Widget* item = items_[index].get();
    // The entry goes before the widget is detached, because removeChild may free the widget.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    innerContainer_->removeChild(item, cleanup);
    doLayout();
}

void ListView::removeLastItem() {
    pruneItems();
    if (!items_.empty()) {
        removeItem(items_.size() - 1);
    }
}

void ListView::removeAllItems() {
    pruneItems();
    // Detach in order from a copy: removal may free items that only the list held.
    std::vector<WeakRef<Widget>> items = std::move(items_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before
    // removeChild can lead back into the list.
    items_.clear();
    for (const WeakRef<Widget>& item : items) {
        if (Widget* widget = item.get()) {
            innerContainer_->removeChild(widget, true);
        }
    }
    // With no items the length is 0, so the container shrinks to the size of the list.
    doLayout();
}

std::vector<Widget*> ListView::getItems() const {
    layOutIfPending();
    pruneItems();
    std::vector<Widget*> items;
    items.reserve(items_.size());
    for (const WeakRef<Widget>& item : items_) {
        items.push_back(item.get());
    }
    return items;
}

Widget* ListView::getItem(size_t index) const {
    layOutIfPending();
    pruneItems();
    return index < items_.size() ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Widget* item) const {
    layOutIfPending();
    pruneItems();
    for (size_t i = 0; i < items_.size(); ++i) {
        // Pruning left no null entries, so a null argument matches nothing and gives -1.
        // removeChild depends on this when its cast fails.
        if (items_[i].get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ListView::forceDoLayout() {
    doLayout();
}

void ListView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void ListView::addChild(Node* child, int localZOrder) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
        // The order is stored on the widget first because addItem reads it back from there when it
        // adds the item to the container.
        widget->setLocalZOrder(localZOrder);
        pushBackCustomItem(widget);
    } else {
        innerContainer_->addChild(child, localZOrder);
    }
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

// Looks for the child in three places: the items, the container's other nodes, then the list's own
// children. The inner container itself is refused, as the rest of the class dereferences it
// without a test.
void ListView::removeChild(Node* child, bool cleanup) {
    if (child == innerContainer_ || !child) {
        return;
    }
    if (const int index = getIndex(dynamic_cast<Widget*>(child)); index >= 0) {
        removeItem(static_cast<size_t>(index), cleanup);
    } else if (child->getParent() == innerContainer_) {
        innerContainer_->removeChild(child, cleanup);
    } else if (child->getParent() == this) {
        Layout::removeChild(child, cleanup);
    }
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    if (cleanup) {
        removeAllItems();
    }
    // Clears what is left in the container: nodes that are not items, and without clean-up the
    // items too. The container itself stays in the list.
    innerContainer_->removeAllChildrenWithCleanup(cleanup);
    items_.clear();
    doLayout();
}

void ListView::layOutIfPending() const {
    if (layoutPending_) {
        // The layout is a cache of the item list: bringing it up to date is not a change a
        // caller of a const getter can see.
        const_cast<ListView*>(this)->doLayout();
    }
}

void ListView::layOutPendingChildren() const {
    layOutIfPending();
}

// Measures the items along the scroll direction, resizes the container to fit, then places them
// from the top down or from the left. Three items 80 high with margin 10 need 3 * 80 + 2 * 10 =
// 260; in that container they sit at y = 180, 90 and 0.
void ListView::doLayout() {
    // A size change or a setter may come before init has made the container.
    if (!innerContainer_) {
        return;
    }
    // Cleared before any work: the size and position calls below check this flag themselves and
    // would call doLayout again without end.
    layoutPending_ = false;
    pruneItems();
    const Size view = getContentSize();
    const bool vertical = direction_ == Direction::Vertical;
    float length = 0.0f;
    for (const WeakRef<Widget>& item : items_) {
        const Size extent = itemExtent(item.get());
        length += vertical ? extent.height : extent.width;
    }
    if (items_.size() > 1) {
        length += itemsMargin_ * static_cast<float>(items_.size() - 1);
    }
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));

    // Read back, since the container may have been made larger than the items need. Starting from
    // its real height keeps a short list at the top of the view.
    const Size inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0.0f;
    for (const WeakRef<Widget>& entry : items_) {
        Widget* item = entry.get();
        const Size extent = itemExtent(item);
        const Vec2 anchor = item->getAnchorPoint();
        // Place the item's box, then move to its anchor: (box origin) + anchor * extent.
        Vec2 origin;
        if (vertical) {
            origin = {(inner.width - extent.width) / 2.0f, cursor - extent.height};
            cursor -= extent.height + itemsMargin_;
        } else {
            origin = {cursor, (inner.height - extent.height) / 2.0f};
            cursor += extent.width + itemsMargin_;
        }
        // An item 80 high with its origin at y = 180 and a vertical anchor of 0.5 is positioned at
        // 180 + 0.5 * 80 = 220.
        item->setPosition(origin.x + anchor.x * extent.width, origin.y + anchor.y * extent.height);
    }
}

void ListView::onSizeChanged() {
    Layout::onSizeChanged();
    doLayout();
}

// ---- Scrolling ------------------------------------------------------------------------------

Layout* ListView::getInnerContainer() const {
    layOutIfPending();
    return innerContainer_;
}

const Size& ListView::getInnerContainerSize() const {
    layOutIfPending();
    return innerContainer_->getContentSize();
}

const Vec2& ListView::getInnerContainerPosition() const {
    layOutIfPending();
    return innerContainer_->getPosition();
}

void ListView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    // A copy, taken before setContentSize changes the value; the shift below needs the old height.
    const Size old = innerContainer_->getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    innerContainer_->setContentSize(grown);
    // Keep the top edge where it was (the left edge needs nothing: x does not change).
    const Vec2 position = innerContainer_->getPosition();
    // Y grows upwards, so a taller container has to move down by the difference. Growing from 200
    // to 260 at y = 0 gives y = -60, which still shows the top in a list 200 high. The clamp uses
    // the new size because that is set first.
    setInnerContainerPosition({position.x, position.y + old.height - grown.height});
}

Vec2 ListView::minimumPosition() const {
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    // A list 200 high over a container 260 high gives -60. The limit of 0 keeps the lower bound
    // from passing the upper one, which std::clamp requires, even while the container is smaller
    // than a list that has just grown.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

// The one place that moves the container. Pending items are laid out first, or the range would be
// that of the old content.
void ListView::setInnerContainerPosition(const Vec2& position) {
    layOutIfPending();
    const Vec2 low = minimumPosition();
    innerContainer_->setPosition(std::clamp(position.x, low.x, 0.0f),
                                 std::clamp(position.y, low.y, 0.0f));
}

void ListView::jumpToTop() {
    // A timed scroll left running would overwrite the new position on its next step.
    stopAutoScroll();
    setInnerContainerPosition({getInnerContainerPosition().x, minimumPosition().y});
}

void ListView::jumpToBottom() {
    stopAutoScroll();
    setInnerContainerPosition({getInnerContainerPosition().x, 0.0f});
}

void ListView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    // NaN is tested apart because std::clamp would pass it through.
    const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    const float low = minimumPosition().y;
    // Runs from the lowest position up to 0: with low = -60, 25 percent gives -60 + 15 = -45.
    setInnerContainerPosition({getInnerContainerPosition().x, low - low * p / 100.0f});
}

void ListView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, minimumPosition().y}, seconds, attenuated);
}

void ListView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, 0.0f}, seconds, attenuated);
}

void ListView::startAutoScroll(const Vec2& destination, float seconds, bool attenuated) {
    stopAutoScroll();
    // Written as a negation so that NaN also jumps, instead of starting a scroll that never
    // reaches its end.
    if (!(seconds > 0.0f)) {
        setInnerContainerPosition(destination);
        return;
    }
    autoScrolling_ = true;
    autoScrollAttenuated_ = attenuated;
    autoScrollSeconds_ = seconds;
    autoScrollElapsed_ = 0.0f;
    autoScrollStart_ = getInnerContainerPosition();
    autoScrollDestination_ = destination;
    schedule(
        [this](float dt) {
            autoScrollElapsed_ += dt;
            // Capped at 1 so that a long last step cannot overshoot the destination. Halfway
            // through, t = 0.5 gives 0.5 when linear and 1 - 0.125 = 0.875 when attenuated.
            const float t = std::min(1.0f, autoScrollElapsed_ / autoScrollSeconds_);
            // Attenuated: cubic ease-out, fast at first and gentle at the end.
            const float eased = autoScrollAttenuated_ ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
            // The destination was fixed at the start, but the clamp uses the current range, so
            // items removed during the scroll cannot carry it out of bounds.
            setInnerContainerPosition(autoScrollStart_ +
                                      (autoScrollDestination_ - autoScrollStart_) * eased);
            if (t >= 1.0f) {
                stopAutoScroll();
            }
        },
        0.0f, AUTO_SCROLL_KEY);
}

void ListView::stopAutoScroll() {
    // Does nothing when no scroll runs, so callers can use it without asking first.
    if (autoScrolling_) {
        autoScrolling_ = false;
        unschedule(AUTO_SCROLL_KEY);
    }
}

// Shared by touches on the list and on its items. A new touch halts a timed scroll and resets the
// drag flag; other types than Began and Moved leave the flag as it is, so it can still be read
// once the touch has ended.
void ListView::scrollWithTouch(TouchEventType type, Touch* touch) {
    if (type == TouchEventType::Began) {
        stopAutoScroll();
        draggingTouch_ = false;
        return;
    }
    if (type != TouchEventType::Moved || !touch) {
        return;
    }
    // Both points are converted before subtracting, so the list's position cancels out and its
    // scale remains. At scale 0.5, a travel of 6 outside the list is 12 in its own points, which
    // counts as a drag.
    const Vec2 travelled =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getStartLocation());
    const float along = direction_ == Direction::Vertical ? travelled.y : travelled.x;
    // Once set, the flag holds for the rest of the touch, even if the finger returns to its start.
    // The threshold decides only this flag; the container follows smaller moves as well.
    draggingTouch_ = draggingTouch_ || std::fabs(along) > DRAG_THRESHOLD;
    // The drag in the list's own space (the list may be scaled).
    const Vec2 delta =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    const Vec2 position = getInnerContainerPosition();
    if (direction_ == Direction::Vertical) {
        setInnerContainerPosition({position.x, position.y + delta.y});
    } else {
        setInnerContainerPosition({position.x + delta.x, position.y});
    }
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* /*sender*/, Touch* touch) {
    scrollWithTouch(type, touch);
}

void ListView::handleOwnTouchEvent(TouchEventType type, Touch* touch) {
    scrollWithTouch(type, touch);
}

void ListView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Must come before the base visit, which would otherwise draw appended items at positions not
    // yet worked out.
    layOutIfPending();
    Layout::visit(renderer, parentToWorld);
    if (!isVisible() || !scrollBarEnabled_) {
        return;
    }
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    const Vec2 position = getInnerContainerPosition();
    TexturedQuad bar;
    if (direction_ == Direction::Vertical) {
        // Content that fits needs no bar, and leaving here also keeps the divisions below from
        // dividing by zero.
        if (inner.height <= view.height || view.height <= 0.0f) {
            return;
        }
        // The bar takes the share of the view that the view takes of the content. For a view of
        // 200 over 400 the length is 100; at position.y = -50, shown is 150 / 200 = 0.75 and the
        // bar spans y = 25 to 125.
        const float length = view.height * view.height / inner.height;
        // position.y runs from view - inner (top shown) to 0 (bottom shown).
        const float shown = (position.y - (view.height - inner.height)) /
                            (inner.height - view.height);  // 0 at the top, 1 at the bottom
        const float top = view.height - shown * (view.height - length);
        bar.quad = Rect(view.width - SCROLL_BAR_WIDTH - SCROLL_BAR_MARGIN, top - length,
                        SCROLL_BAR_WIDTH, length);
    } else {
        if (inner.width <= view.width || view.width <= 0.0f) {
            return;
        }
        const float length = view.width * view.width / inner.width;
        const float shown = -position.x / (inner.width - view.width);  // 0 left, 1 right
        bar.quad = Rect(shown * (view.width - length), SCROLL_BAR_MARGIN, length, SCROLL_BAR_WIDTH);
    }
    // The bar is no node, so the list's own transform has to be combined with the parent's here.
    bar.transform = getNodeToParentTransform().then(parentToWorld);
    // The bar fades with the list: at a displayed opacity of 128 its alpha is 150 * 128 / 255 =
    // 75.
    bar.color = Color4B(SCROLL_BAR_COLOR.r, SCROLL_BAR_COLOR.g, SCROLL_BAR_COLOR.b,
                        static_cast<uint8_t>(SCROLL_BAR_COLOR.a * getDisplayedOpacity() / 255));
    renderer.drawQuad(bar);
}

// ---- Clone ----------------------------------------------------------------------------------

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        // The fields are set directly, without the layout that the setters would run.
        direction_ = list->direction_;
        itemsMargin_ = list->itemsMargin_;
        scrollBarEnabled_ = list->scrollBarEnabled_;
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        return;
    }
    // Clones the items alone; other nodes in the model's container are not copied here.
    for (Widget* item : list->getItems()) {
        if (Widget* copy = item->clone()) {
            pushBackCustomItem(copy);
        }
    }
    // Comes after the items: the call lays out the appended copies first, so the model's position
    // is clamped to their full length and not to an empty container.
    setInnerContainerPosition(list->getInnerContainerPosition());
}

}  // namespace engine::ui
