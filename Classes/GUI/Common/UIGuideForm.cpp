// The hint overlay: its parts from the animation list and the track hand's movements.
#include "GUI/Common/UIGuideForm.h"

#include "Entity/AniList.h"
#include "GUI/Base/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

// Shows animated hints over the screens by moving four prebuilt nodes and toggling their
// visibility. init() builds the nodes through addPart(), which leaves a null pointer for one that
// cannot load, so showing and hiding test for null first. The click hand, indicator and circle are
// only placed and shown, while the track hand also gets a repeating movement. That movement
// carries ACTION_TAG_TRACK, so it can be replaced or stopped separately from the hand's looping
// timeline.
UIGuideForm::UIGuideForm() : Form(WINDOW_ID_GUIDE) {
    setBackKeyEnabled(false);
}

UIGuideForm* UIGuideForm::create() {
    return engine::initAndAutorelease(new UIGuideForm());
}

UIGuideForm* UIGuideForm::find() {
    return dynamic_cast<UIGuideForm*>(UIManager::getInstance()->findForm(WINDOW_ID_GUIDE));
}

bool UIGuideForm::init() {
    if (!Form::init()) {
        return false;
    }
    // Nothing of the overlay's own layout is used; it only comes first among the children.
    if (engine::ui::Widget* layout = engine::ui::LayoutLoader::load("ui/UI_Guide.csb")) {
        addChild(layout);
    }
    trackHand_ = addPart(ANI_ID_HAND, "aniHandStand", "track hand");
    clickHand_ = addPart(ANI_ID_HAND, "aniHandClick", "click hand");
    indicator_ = addPart(ANI_ID_INDICATOR, "aniIndicatorUp", "indicator");
    circle_ = addPart(ANI_ID_CIRCLE, "animation0", "circle");
    return true;
}

// Asks for the timeline only once the node exists, and gives up unless both are there, so a part
// that is kept is already animated. The null returned ends up in the member, which is what later
// show and hide calls test.
engine::Node* UIGuideForm::addPart(int aniId, const std::string& timeline, const char* part) {
    AniList* list = AniList::getInstance();
    engine::Node* node = list->getAnimationByID(aniId);
    engine::ui::Timeline* action =
        node != nullptr ? list->getActionTimeByID(aniId, timeline, true, true) : nullptr;
    if (node == nullptr || action == nullptr) {
        engine::logWarning(
            "form",
            "UIGuideForm: animation %d of \"config/Ani.json\" is missing or does not "
            "load: the %s hint is left out",
            aniId, part);
        return nullptr;
    }
    // Hidden before it joins the overlay, so no part appears until a show call places it.
    node->setVisible(false);
    addChild(node);
    node->runAction(action);
    return node;
}

void UIGuideForm::showAt(engine::Node* part, const engine::Vec2& point) {
    if (part != nullptr) {
        part->setPosition(point);
        part->setVisible(true);
    }
}

void UIGuideForm::hide(engine::Node* part) {
    if (part != nullptr) {
        part->setVisible(false);
    }
}

// Callers must have checked that the track hand exists and that there is at least one point:
// neither is tested here, and points.front() on an empty list is undefined.
void UIGuideForm::runTrackMovement(const std::vector<engine::Vec2>& points) {
    // The hand's stand timeline stops with the rest and is not started again: after a movement
    // the hand keeps the pose it had.
    trackHand_->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    // Each round begins with this jump back to the first point; without it the second round would
    // start from where the first one ended.
    steps.push_back(engine::Place::create(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        // Duration follows distance, so the hand keeps one speed over long and short segments: 200
        // points at 400 a second take 0.5 s.
        const float seconds = points[i].distance(points[i - 1]) / TRACK_SPEED;
        steps.push_back(engine::MoveTo::create(seconds, points[i]));
    }
    steps.push_back(engine::DelayTime::create(TRACK_REST_SECONDS));
    trackHand_->stopActionByTag(ACTION_TAG_TRACK);
    engine::Action* movement = engine::RepeatForever::create(engine::Sequence::create(steps));
    movement->setTag(ACTION_TAG_TRACK);
    trackHand_->runAction(movement);
}

void UIGuideForm::showSlideGuide(const engine::Vec2& from, const engine::Vec2& to) {
    if (trackHand_ == nullptr) {
        return;
    }
    showAt(trackHand_, from);
    runTrackMovement({from, to});
}

void UIGuideForm::showTrackGuide(const std::vector<engine::Vec2>& points) {
    if (trackHand_ == nullptr || points.size() < 2) {
        return;
    }
    showAt(trackHand_, points.front());
    runTrackMovement(points);
}

void UIGuideForm::showSwipeGuide(const engine::Vec2& point) {
    if (trackHand_ == nullptr) {
        return;
    }
    const engine::Vec2 left(point.x - SWIPE_REACH, point.y);
    const engine::Vec2 right(point.x + SWIPE_REACH, point.y);
    showAt(trackHand_, left);
    // Only the movement is replaced: the hand's own timeline keeps playing.
    trackHand_->stopActionByTag(ACTION_TAG_TRACK);
    // No jump is needed here, since the second move ends on the left point where the next round
    // begins. For a point at x = 300 the hand swings between 200 and 400, one second a round.
    engine::Action* swing = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(SWIPE_SECONDS, right), engine::MoveTo::create(SWIPE_SECONDS, left)));
    swing->setTag(ACTION_TAG_TRACK);
    trackHand_->runAction(swing);
}

void UIGuideForm::showClick(const engine::Vec2& point) {
    showAt(clickHand_, point);
}

void UIGuideForm::showIndicator(const engine::Vec2& point) {
    showAt(indicator_, point);
}

void UIGuideForm::showCircle(const engine::Vec2& point) {
    showAt(circle_, point);
}

void UIGuideForm::hideGuide() {
    hide(trackHand_);
}

void UIGuideForm::hideTrack() {
    if (trackHand_ == nullptr) {
        return;
    }
    trackHand_->stopActionByTag(ACTION_TAG_TRACK);
    trackHand_->stopAllActions();
    hide(trackHand_);
}

void UIGuideForm::hideClick() {
    hide(clickHand_);
}

void UIGuideForm::hideIndicator() {
    hide(indicator_);
}

void UIGuideForm::hideCircle() {
    hide(circle_);
}

// Can be called whatever is on show, as hiding a part that is already hidden or was left out
// changes nothing.
void UIGuideForm::autoHideGuide() {
    hide(clickHand_);
    hide(indicator_);
    if (trackHand_ != nullptr) {
        trackHand_->stopAllActions();
    }
    hide(trackHand_);
    hide(circle_);
}
