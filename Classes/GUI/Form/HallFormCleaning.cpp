// The morning floor cleaning: water spots on the floor, a mop that slides in, and the drag that
// wipes the spots until none is left.
#include <cstdio>

#include "Common/GTools.h"
#include "Common/SoundManage.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/HallForm.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"

using engine::ui::Widget;

namespace {

// The mop and the cleaner share one drag handler here. The mop works on waterSpots_ and the
// cleaner on dirtSpots_, and cleaningKind_ decides which of the two lists has to be empty of work
// before the chore ends.
constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
constexpr int SOUND_WIPING = 67;
constexpr int PARTICLE_Z = 100;
// Distance to the right of its mark at which the mop starts. The slide takes one second, so the
// mop travels 600 units per second.
constexpr float MOP_SLIDE = 600.0f;
constexpr float WIPE_SECONDS = 0.5f;
constexpr float RETURN_SECONDS = 0.2f;
constexpr float NEXT_STEP_DELAY = 1.0f;

// The spots "<prefix>%d" below panel, from 1 up to the first number the panel lacks: a spot is
// found by its name whatever other children the panel holds.
std::vector<Widget*> findSpots(Widget* panel, const char* prefix) {
    std::vector<Widget*> spots;
    if (panel == nullptr) {
        return spots;
    }
    // No more numbered spots can exist than the panel has children, so the count bounds the search
    // even if every name is found.
    const size_t bound = panel->getChildren().size();
    for (size_t i = 1; i <= bound; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "%s%zu", prefix, i);
        Widget* spot = engine::ui::findWidgetByName(panel, name);
        if (spot == nullptr) {
            break;
        }
        // A wiped spot ends hidden, and either faded out or scaled to zero. Scale, visibility and
        // opacity are all put back so that the same widget can be wiped again in a later cleaning.
        NodeHomeData::setHomePosition(spot);
        spot->setScale(1.0f);
        spot->setVisible(true);
        spot->setOpacity(255);
        NodeHomeData::setNodeCounter(spot, HallForm::SPOT_CONTACTS);
        spots.push_back(spot);
    }
    return spots;
}

// A spot is clean once its counter is below 1, even while its fade still runs. An empty list
// counts as clean, so a panel without spots cannot keep the chore open.
bool allClean(const std::vector<Widget*>& spots) {
    for (Widget* spot : spots) {
        if (NodeHomeData::getNodeCounter(spot) >= 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Starts the chore, or skips it when the layout lacks something it needs. Every early exit goes
// through hideShopCleaningMode, because that method also queues the next step of the day; a plain
// return would leave the day standing still.
void HallForm::showShopCleaningMode() {
    if (cleaningPanel_ == nullptr || popPanel_ == nullptr) {
        engine::logWarning("hall", "hall: no cleaning panels; the floor is clean already");
        hideShopCleaningMode();
        return;
    }
    cleaningPanel_->setVisible(true);
    popPanel_->setVisible(true);
    Widget* dirty = engine::ui::findWidgetByName(cleaningPanel_, "Panel_Dirty");
    Widget* water = engine::ui::findWidgetByName(cleaningPanel_, "Panel_Water");
    dirtSpots_ = findSpots(dirty, "Img_Dirty_");
    waterSpots_ = findSpots(water, "Img_Water_");
    // With this kind only the water spots count in checkFinishClean. Dirt spots are collected too,
    // but they do not hold up the end.
    cleaningKind_ = HALL_CLEANING_WATER;
    cleaning_ = true;
    if (water != nullptr) {
        water->setVisible(true);
    }
    Widget* mop = engine::ui::findWidgetByName(popPanel_, "Img_Mop");
    Widget* dot1 = engine::ui::findWidgetByName(popPanel_, "Img_Dot1_Prop");
    if (mop == nullptr || dot1 == nullptr) {
        engine::logWarning("hall", "hall: no mop or mop mark; the floor is clean already");
        hideShopCleaningMode();
        return;
    }
    mop->setTouchEnabled(true);
    mop->setPosition(dot1->getPositionX() + MOP_SLIDE, dot1->getPositionY());
    // The mop's home is the mark, not the place off to the side where it starts. Copying the
    // mark's home position lets a released mop return to the mark even if it was grabbed in the
    // middle of the slide.
    NodeHomeData::setHomePosition(dot1);
    NodeHomeData::of(mop).homePosition = NodeHomeData::of(dot1).homePosition;
    mop->runAction(
        engine::Sequence::create(engine::MoveTo::create(1.0f, dot1->getPosition()),
                                 engine::CallFunc::create([this] { showCleaningGuide(); })));
}

bool HallForm::checkFinishClean() const {
    return allClean(cleaningKind_ == HALL_CLEANING_WATER ? waterSpots_ : dirtSpots_);
}

// Points from the mop's home to the first spot that still needs wiping. The home is used because
// after a release the mop is still on its way back. The counter is tested along with visibility,
// since a spot already wiped stays visible until its fade ends.
void HallForm::showCleaningGuide() {
    Widget* mop =
        popPanel_ != nullptr ? engine::ui::findWidgetByName(popPanel_, "Img_Mop") : nullptr;
    UIGuideForm* hint = UIGuideForm::find();
    if (mop == nullptr || hint == nullptr) {
        return;
    }
    for (Widget* spot : waterSpots_) {
        if (spot->isVisible() && NodeHomeData::getNodeCounter(spot) > 0) {
            hint->showSlideGuide(NodeHomeData::getHomePosition(mop), GTools::toWorldPoint(spot));
            return;
        }
    }
}

void HallForm::hideSlideGuide() {
    if (UIGuideForm* hint = UIGuideForm::find()) {
        hint->hideTrack();
        hint->hideIndicator();
    }
}

void HallForm::onTouchMopCallback(engine::Ref* sender, Widget::TouchEventType type) {
    onTouchTool(dynamic_cast<Widget*>(sender), type, true);
}

void HallForm::onTouchCleanerCallback(engine::Ref* sender, Widget::TouchEventType type) {
    onTouchTool(dynamic_cast<Widget*>(sender), type, false);
}

// Plays the end of a spot whose counter has just reached zero. Under the mop it fades where it
// lies; under the cleaner it shrinks to nothing while moving into the tool. Both finish with Hide,
// half a second later.
void HallForm::wipeSpot(Widget* spot, Widget* tool, bool mop) {
    if (mop) {
        spot->runAction(engine::Sequence::create(engine::FadeOut::create(WIPE_SECONDS),
                                                 engine::Hide::create()));
        return;
    }
    Widget* collision = engine::ui::findWidgetByName(tool, "Panel_Collision");
    engine::Vec2 target = GTools::toWorldPoint(collision != nullptr ? collision : tool);
    if (collision != nullptr) {
        // Half the size is added to aim at the middle of the collision panel: a panel of 80 by 60
        // whose world point is (200, 100) gives (240, 130). Without that panel the tool's own
        // point is the target.
        target.x += collision->getContentSize().width / 2.0f;
        target.y += collision->getContentSize().height / 2.0f;
    }
    if (spot->getParent() != nullptr) {
        // MoveTo works in the coordinates of the spot's parent, so the world point has to be
        // converted first.
        target = spot->getParent()->convertToNodeSpace(target);
    }
    spot->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(WIPE_SECONDS, target),
                                                       engine::ScaleTo::create(WIPE_SECONDS, 0.0f)),
                                 engine::Hide::create()));
}

void HallForm::onTouchTool(Widget* tool, Widget::TouchEventType type, bool mop) {
    // Before and after the chore the tools are only pictures.
    if (tool == nullptr || !cleaning_) {
        return;
    }
    SoundManage* sound = SoundManage::getInstance();
    switch (type) {
        case Widget::TouchEventType::Began:
            // A tool caught while still returning home must lose that move, or the move would go
            // on pulling it away from the finger.
            stopHomeMove(tool);
            GTools::placeAtWorldPoint(tool, tool->getTouchBeganPosition());
            showSubWidgetByName(tool, "Particle_Prop");
            sound->playSound(SOUND_WIPING, true, true);
            hideSlideGuide();
            return;
        case Widget::TouchEventType::Moved: {
            GTools::placeAtWorldPoint(tool, tool->getTouchMovePosition());
            Widget* collision = engine::ui::findWidgetByName(tool, "Panel_Collision");
            // The collision panel, where the tool has one, narrows the wiping area to part of the
            // picture; otherwise the whole tool wipes.
            const engine::Rect wiping =
                GTools::toWorldRect(collision != nullptr ? collision : tool);
            for (Widget* spot : mop ? waterSpots_ : dirtSpots_) {
                // Each move event that overlaps a spot takes one contact off it, so a spot needs
                // SPOT_CONTACTS such events. Spots at zero are skipped, which keeps wipeSpot from
                // starting twice on the same spot.
                const int left = NodeHomeData::getNodeCounter(spot);
                if (!spot->isVisible() || left < 1 ||
                    !GTools::toWorldRect(spot).intersectsRect(wiping)) {
                    continue;
                }
                NodeHomeData::setNodeCounter(spot, left - 1);
                if (left - 1 == 0) {
                    wipeSpot(spot, tool, mop);
                }
            }
            if (checkFinishClean()) {
                // The chore ends in the middle of the drag. hideShopCleaningMode clears cleaning_,
                // so the Ended event that follows is ignored, and the particle and the sound have
                // to be stopped here.
                tool->setTouchEnabled(false);
                if (Widget* dot1 = engine::ui::findWidgetByName(popPanel_, "Img_Dot1_Prop")) {
                    tool->setPosition(dot1->getPosition());
                }
                hideSubWidgetByName(tool, "Particle_Prop");
                hideShopCleaningMode();
                sound->stopSound();
            }
            return;
        }
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            // Letting go keeps the contacts already made: the counters are not reset, and the next
            // drag continues from them.
            if (mop) {
                restoreWidgetPosition(tool, RETURN_SECONDS, -1);
            } else {
                restoreAndDisableWidget(tool, RETURN_SECONDS, 1.0f, -1);
            }
            hideSubWidgetByName(tool, "Particle_Prop");
            sound->stopSound();
            if (!checkFinishClean()) {
                showCleaningGuide();
            }
            return;
    }
}

// Ends the chore and moves the day on, both after real wiping and when the panels or the mop are
// missing. cleaning_ goes down first, so later touches on the tools do nothing.
void HallForm::hideShopCleaningMode() {
    cleaning_ = false;
    if (cleaningPanel_ != nullptr) {
        cleaningPanel_->setVisible(false);
        hideWidgetItem(cleaningPanel_);
    }
    if (popPanel_ != nullptr) {
        popPanel_->setVisible(false);
    }
    const engine::Size window = getWindowSize();
    addParticleOnNode(STAR_PARTICLE, this, engine::Vec2(window.width / 2.0f, window.height / 2.0f),
                      PARTICLE_Z);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_STEP_DONE);
    if (popPanel_ != nullptr) {
        Widget* mop = engine::ui::findWidgetByName(popPanel_, "Img_Mop");
        Widget* dot2 = engine::ui::findWidgetByName(popPanel_, "Img_Dot2_Prop");
        if (mop != nullptr && dot2 != nullptr) {
            // The mop is parked at the second mark, which overrides the first mark set at the end
            // of the drag.
            mop->setPosition(dot2->getPosition());
        }
    }
    // The chore sign appears one second later, through the counted delay that the other day steps
    // use.
    delayDayStep(NEXT_STEP_DELAY, [this] { showDailyWorkBeforeShopOpened(); });
}
