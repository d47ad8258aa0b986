// A prop the player drags onto target widgets: picked up with a touch animation and sound, a
// trigger over a target (a move onto it, a countdown of its tag, or a skeletal trigger followed
// by strokes), and a slide home when let go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Touch/CTouchManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

class PropModel;

// The kind of item the factory builds; only props exist.
enum EGameItemType : int {
    GAME_ITEM_TYPE_PROP = 0,
};

// The behaviour is driven by the prop's record (animation type, trigger type, gesture id, sounds
// and scales) and reported through the callbacks. A derived class fills in the record, the
// timeline (which runs on the render image and holds "aniTouch", "aniDraging", "aniRelease",
// "aniTrigger", "aniTriggerStand", "aniHit" with the frame event "OnHit"), the render image, the
// gesture tips and the touch manager, and wires onItemTouchListener to the image. Each of them
// may be missing: without a record the image ignores touches (one log line), without a timeline
// the animations are left out and a stroke hits at once, without a render image (which the
// timeline runs on) neither the textures nor the timeline change, without tips nothing is
// shown, without a touch manager no stroke comes.
//
// The image and the targets stay in their layouts; the widget holds a reference on each. Actions
// and timeline callbacks reach the widget through weak handles, so the widget may go first.
class ItemWidget : public engine::Node {
  public:
    using ItemCallback = std::function<void(ItemWidget*)>;
    struct Callbacks {
        ItemCallback touch;                             // picked up
        std::function<void(const engine::Vec2&)> move;  // each drag step, the new position
        ItemCallback skeletalTrigger;                   // a skeletal trigger starts
        ItemCallback trigger;                           // triggered over a target
        ItemCallback triggerFinished;                   // the trigger's animation is over
        ItemCallback release;                           // let go
        ItemCallback hit;                               // a stroke's hit landed
        ItemCallback hitBegan;                          // a stroke's hit animation starts
        ItemCallback hitEnd;                            // a stroke's hit animation ended
        ItemCallback click;                             // a touch end while not draggable
    };

    // Moves and slides run at this speed, in points per second.
    static constexpr float MOVE_SPEED = 1000.0f;
    static constexpr float SCALE_TIME = 0.3f;
    static constexpr float TRIGGER_PAUSE = 0.2f;
    static constexpr float CHANGE_TARGET_DELAY = 0.5f;

    static ItemWidget* create(EGameItemType type);

    // ---- Home -------------------------------------------------------------------------------
    // Each setter stores the value and applies it to the image at once.
    virtual engine::Vec2 getDefaultPosition() const { return defaultPosition_; }
    virtual void setDefaultPosition(const engine::Vec2& position);
    virtual int getDefaultZOrder() const { return defaultZOrder_; }
    virtual void setDefaultZOrder(int zOrder);
    virtual float getDefaultScale() const { return defaultScale_; }
    virtual void setDefaultScale(float scale);

    // The set-up hook of derived classes; the base does nothing.
    virtual void doWidget() {}
    // Back home at once, untouchable, visible, no targets, its own node counter 0.
    virtual void reset();
    // The image's touch; off also lets go of the item.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const;
    // Slides home at MOVE_SPEED, then scales to the stand scale in SCALE_TIME.
    virtual void restoreItem();
    virtual void playTriggerAnimation();
    virtual void playTriggerSpineAnimation();

    // ---- Touches ----------------------------------------------------------------------------
    // The image's touch handler: begin, move and end (or cancel) while draggable; only the end,
    // as a click, otherwise.
    virtual void onItemTouchListener(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    virtual void TouchBegin(const engine::Vec2& world);
    virtual void TouchMove(const engine::Vec2& world);
    virtual void TouchEnd(const engine::Vec2& world);
    virtual void TouchClick();
    virtual void onItemTouch();
    virtual void onItemMove(const engine::Vec2& position);
    virtual void onItemTrigger();
    // stopLoop: stop the looping trigger sound; otherwise the item goes home.
    virtual void onItemRelease(bool stopLoop);
    virtual void onFinishTriggerAnimation();
    virtual void onItemClick();
    virtual void onItemHit();
    virtual void onItemHitBegan();
    virtual void onItemHitEnd();
    // The index of the first target hit, or -1.
    virtual int checkCollidWithTarget();

    // ---- Targets ----------------------------------------------------------------------------
    void setTargetWidget(engine::ui::Widget* widget);
    void clearTargets() { targets_.clear(); }
    engine::ui::Widget* getTargetWidget() const;
    engine::ui::Widget* getCollideTarget() const;
    // The only target becomes widget, and the skeletal trigger runs towards it 0.5 s later.
    void changeTargetWidget(engine::ui::Widget* widget);

    // ---- Strokes after a skeletal trigger ---------------------------------------------------
    void showGestureTips();
    void hideGestureTips();
    // The touch manager's callbacks. Input that comes while the timeline plays is ignored.
    void gestureClickCallBack(int kind, const engine::Vec2& position);
    void gestureCallBack(int kind);

    // ---- State ------------------------------------------------------------------------------
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    Callbacks& callbacks() { return callbacks_; }
    void setItemID(int id) { itemId_ = id; }
    int getItemID() const { return itemId_; }
    void setImage(engine::ui::ImageView* image);
    engine::ui::ImageView* getImage() const { return image_.get(); }
    void setNormalTexture(const std::string& file) { normalTexture_ = file; }
    const std::string& getNormalTexture() const { return normalTexture_; }
    void setTouchTexture(const std::string& file) { touchTexture_ = file; }
    const std::string& getTouchTexture() const { return touchTexture_; }
    EGameItemType getItemType() const { return itemType_; }
    PropModel* getModel() const { return model_; }
    engine::ui::ImageView* getRender() const { return renderImage_.get(); }
    engine::ui::Timeline* getTimeline() const { return timeline_.get(); }
    engine::Node* getGestureTips() const { return gestureTips_.get(); }
    CTouchManager* getTouchManager() const { return touchManager_.get(); }

    void setPickUpZOrder(int zOrder) { pickUpZOrder_ = zOrder; }
    void setPickUpScale(float scale) { pickUpScale_ = scale; }
    void setHideAfterRestore(bool hide) { hideAfterRestore_ = hide; }
    bool isHideAfterRestore() const { return hideAfterRestore_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool isDraggable() const { return draggable_; }
    void setCollideByPoint(bool byPoint) { collideByPoint_ = byPoint; }
    void setRestoreAfterHit(bool restore) { restoreAfterHit_ = restore; }
    bool isTouched() const { return touched_; }
    bool isHitting() const { return hitting_; }
    int getHitIndex() const { return hitIndex_; }

  protected:
    explicit ItemWidget(EGameItemType type) : itemType_(type) {}
    ~ItemWidget() override;

    // For derived classes. The record belongs to the catalogue.
    void setModel(PropModel* model) { model_ = model; }
    void setRender(engine::ui::ImageView* render) { renderImage_ = render; }
    // Runs on the render image.
    void setTimeline(engine::ui::Timeline* timeline) { timeline_ = timeline; }
    void setGestureTips(engine::Node* tips) { gestureTips_ = tips; }
    void setTouchManager(CTouchManager* manager) { touchManager_ = manager; }

  private:
    // Sound n of the record's list; 0 when the record has none there.
    int soundAt(size_t index) const;
    bool usesLoopingTriggerSound() const;
    // Stops the timeline and plays the animation from its start; nothing without a timeline.
    void playTimeline(const std::string& name, bool loop);
    bool isTimelinePlaying() const;
    void clearTimelineCallbacks();
    // Where the item lands on target, in the image's parent's space.
    engine::Vec2 destinationOn(engine::ui::Widget* target, bool anchorCorrection) const;
    engine::Vec2 toImageParentSpace(const engine::Vec2& world) const;
    // One lower, never below 0.
    static void lowerTag(engine::Node* target);
    void doGesture();
    void landHit();
    void finishHit();
    void logMissingModelOnce();

    int itemId_ = 0;
    PropModel* model_ = nullptr;
    engine::RefPtr<engine::ui::ImageView> image_;
    int pickUpZOrder_ = 0;
    float pickUpScale_ = 1.0f;
    std::vector<engine::RefPtr<engine::ui::Widget>> targets_;
    Callbacks callbacks_;
    bool hideAfterRestore_ = false;
    bool draggable_ = true;
    bool collideByPoint_ = false;
    bool touched_ = false;
    bool restoreAfterHit_ = true;
    std::string normalTexture_;
    std::string touchTexture_;
    engine::Vec2 defaultPosition_;
    int defaultZOrder_ = 0;
    float defaultScale_ = 1.0f;
    EGameItemType itemType_;
    engine::RefPtr<engine::ui::Timeline> timeline_;
    engine::RefPtr<engine::ui::ImageView> renderImage_;
    engine::RefPtr<engine::Node> gestureTips_;
    engine::RefPtr<CTouchManager> touchManager_;
    bool hitting_ = false;
    int hitIndex_ = 0;
    bool missingModelLogged_ = false;
};
