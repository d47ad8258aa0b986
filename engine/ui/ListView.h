// A scrolling list of widget items laid out one after the other in an inner container.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine::ui {

// Items are laid out top to bottom (vertical) or left to right (horizontal), centred across the
// list, with a margin between them. The inner container holds them and is at least as large as
// the list; its position is the scroll state: (0, 0) shows its bottom-left corner, a vertical
// list shows its top at y = list height - container height. The list scrolls when a touch it
// or one of its items took is dragged, and by the jump and scroll calls.
class ListView : public Layout {
  public:
    enum class Direction { Vertical, Horizontal };

    static ListView* create();
    bool init() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }

    // ---- Items --------------------------------------------------------------------------
    void pushBackCustomItem(Widget* item);
    // At `index` (the end when past it).
    void insertCustomItem(Widget* item, size_t index);
    // Removes the item at `index` (nothing when out of range). With clean-up its actions and
    // schedules go too; without, a caller that retained the item keeps it intact for later use.
    void removeItem(size_t index, bool cleanup = true);
    void removeLastItem();
    void removeAllItems();
    // In order; an item removed from its parent by other means is no longer an item. Items
    // added since the last layout are placed first, so their positions are right.
    std::vector<Widget*> getItems() const;
    // Null when out of range.
    Widget* getItem(size_t index) const;
    // -1 when `item` is not an item of this list.
    int getIndex(const Widget* item) const;
    // Lays the items out again (after an item changed its size).
    void forceDoLayout();

    // Widgets added as children become items at the end; other nodes go into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // ---- Scrolling ----------------------------------------------------------------------
    Layout* getInnerContainer() const;
    // Grows to at least the list's size; keeps the top (vertical) or left edge in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped to the scroll range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }

    void jumpToTop();
    void jumpToBottom();
    // 0 shows the top, 100 the bottom; values outside (and NaN, read as 0) are clamped.
    void jumpToPercentVertical(float percent);
    // Scrolls over `seconds`; `attenuated` slows down towards the end. Stopped by a touch or a
    // jump; 0 seconds or less jumps.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }

    void onSizeChanged() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void layOutPendingChildren() const override;

  protected:
    ListView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void handleOwnTouchEvent(TouchEventType type, Touch* touch) override;
    bool isDraggingTouch() const override { return draggingTouch_; }

  private:
    void addItem(Widget* item, size_t index);
    void pruneItems() const;
    void doLayout();
    // Appending an item only marks the layout as pending; drawing, hit tests and every getter
    // of the list lay the items out first.
    void layOutIfPending() const;
    // The lowest container position: the container's far edge lines up with the list's.
    Vec2 minimumPosition() const;
    void scrollWithTouch(TouchEventType type, Touch* touch);
    void startAutoScroll(const Vec2& destination, float seconds, bool attenuated);
    void stopAutoScroll();

    Layout* innerContainer_ = nullptr;  // a child of the list
    // Item order; entries whose item left the container are dropped on the next look.
    mutable std::vector<WeakRef<Widget>> items_;
    bool layoutPending_ = false;
    Direction direction_ = Direction::Vertical;
    float itemsMargin_ = 0.0f;
    bool scrollBarEnabled_ = true;

    // The touch in progress moved further than DRAG_THRESHOLD along the list since it began.
    bool draggingTouch_ = false;
    bool autoScrolling_ = false;
    bool autoScrollAttenuated_ = false;
    float autoScrollSeconds_ = 0.0f;
    float autoScrollElapsed_ = 0.0f;
    Vec2 autoScrollStart_;
    Vec2 autoScrollDestination_;
};

}  // namespace engine::ui
