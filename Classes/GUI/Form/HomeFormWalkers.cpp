// The customers walking along the home screen's street: past the shop, stopping on the way, or
// into its door.
#include <cstdlib>

#include "Entity/ItemList.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/HomeForm.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// A walk at the street's pace from where the walker is to target.
engine::FiniteTimeAction* walkTo(engine::Node* walker, const engine::Vec2& target) {
    // Measured from where the walker stands when the action is built, so its position has to be
    // set before this call. At 100 points a second, 500 points take 5 seconds.
    const float seconds = walker->getPosition().distance(target) / HomeForm::WALK_SPEED;
    return engine::MoveTo::create(seconds, target);
}

void faceRight(engine::Node* walker) {
    // The figure is drawn facing left, so a negative x scale turns it right. Taking the size from
    // the y scale, which is not mirrored, makes repeated calls harmless: 0.5 gives -0.5 each time,
    // where negating the x scale would flip it back.
    walker->setScaleX(-walker->getScaleY());
}

}  // namespace

void HomeForm::createPlayer(float dt) {
    (void)dt;
    // Roles take turns: 0, 1, 2, 3, then 0 again. The counter goes up before the early returns, so
    // a role without a record loses only its own turn and does not block the next ones.
    const int index = walkerCounter_ % WALKER_ROLES;
    ++walkerCounter_;
    if (homeLayer_ == nullptr) {
        return;
    }
    RoleModel* role = ItemList::getInstance()->getRoleByID(index);
    if (role == nullptr) {
        // A customer without its record would have nothing to show: nobody walks this time.
        engine::logWarning("game", "home screen: no customer role %d in the role table", index);
        return;
    }
    RoleArmature* walker = RoleArmature::create(role);
    if (walker == nullptr) {
        return;  // the customer has logged why
    }
    walker->setAnimation(0, ANI_WALK, true);
    homeLayer_->addChild(walker, WALKER_Z);
    // Sets both axes, so it has to come before the facing is chosen; afterwards it would undo the
    // mirroring.
    walker->setScale(WALKER_SCALE);

    const float width = getWindowSize().width;
    const float y = roadPoint1_.y;
    const int r1 = std::rand();
    const int r2 = std::rand();
    const bool fromLeft = r1 % 2 == 0;
    // Both ends lie 100 points outside the window: at a width of 1000 a walker from the left goes
    // from -100 to 1100.
    const engine::Vec2 start(fromLeft ? -WALKER_OFF_SCREEN : width + WALKER_OFF_SCREEN, y);
    const engine::Vec2 farEnd(fromLeft ? width + WALKER_OFF_SCREEN : -WALKER_OFF_SCREEN, y);
    if (fromLeft) {
        faceRight(walker);
    } else {
        walker->setScaleX(walker->getScaleY());
    }
    walker->setPosition(start);

    // Remainders 6 to 9 lead into the door, about four walkers in ten.
    if (r2 % 10 > 5) {
        engine::WeakRef<HomeForm> self(this);
        // First leg of the visit: walk to road point 1, then turn right, open the door and hand
        // over to onEnterDoorCall, which starts the second leg as a new sequence. The form is held
        // weakly because the callback runs only seconds later.
        walker->runAction(engine::Sequence::create(
            walkTo(walker, roadPoint1_), engine::CallFuncN::create([self](engine::Node* node) {
                HomeForm* form = self.get();
                auto* role = dynamic_cast<RoleArmature*>(node);
                if (form == nullptr || role == nullptr) {
                    return;
                }
                role->setAnimation(0, ANI_WALK, true);
                faceRight(role);
                if (form->doorSkeleton_ != nullptr) {
                    form->doorSkeleton_->setAnimation(0, ANI_DOOR_OPEN, false);
                    // Queued behind the opening animation on the same track, so the door swings
                    // open once and then stays open in a loop.
                    form->doorSkeleton_->addAnimation(0, ANI_DOOR_OPENED, true);
                }
                form->onEnterDoorCall(role);
            })));
        return;
    }
    // Remainders 5 to 9 cross the street without a stop. That is half of those not entering the
    // door; the other half pause on the way.
    if (std::rand() % 10 > 4) {
        walker->runAction(
            engine::Sequence::create(walkTo(walker, farEnd), engine::RemoveSelf::create()));
        return;
    }
    // The stop lies before the middle as seen from the walker's side. At a width of 1000 it is 100
    // to 399 coming from the left and 601 to 900 coming from the right.
    const float stopX = fromLeft ? width / 2.0f - 400.0f + static_cast<float>(std::rand() % 300)
                                 : width / 2.0f + 400.0f - static_cast<float>(std::rand() % 300);
    const engine::Vec2 stop(stopX, y);
    // Worked out from the stop by hand, because the whole sequence is built before the walker
    // moves and walkTo would measure from its starting point.
    const float walkOnSeconds = stop.distance(farEnd) / WALK_SPEED;
    walker->runAction(engine::Sequence::create(
        walkTo(walker, stop), engine::CallFuncN::create([](engine::Node* node) {
            if (auto* role = dynamic_cast<RoleArmature*>(node)) {
                role->setAnimation(0, std::rand() % 2 == 1 ? ANI_STAND_2 : ANI_STAND_1, false);
            }
        }),
        engine::DelayTime::create(WALKER_STOP_SECONDS),
        engine::CallFuncN::create([](engine::Node* node) {
            if (auto* role = dynamic_cast<RoleArmature*>(node)) {
                role->setAnimation(0, ANI_WALK, true);
            }
        }),
        engine::MoveTo::create(walkOnSeconds, farEnd), engine::RemoveSelf::create()));
}

// Continues the walk that createPlayer began. The step through the door takes a fixed second
// whatever the distance, then the door shuts, and the walker is removed one second later, hidden
// behind it.
void HomeForm::onEnterDoorCall(engine::Node* walker) {
    if (walker == nullptr || homeLayer_ == nullptr) {
        return;
    }
    // Behind the door and the house: the street is the only thing drawn under it.
    walker->setLocalZOrder(0);
    engine::WeakRef<HomeForm> self(this);
    walker->runAction(engine::Sequence::create(
        engine::MoveTo::create(DOOR_WALK_SECONDS, roadPoint2_), engine::CallFunc::create([self] {
            HomeForm* form = self.get();
            if (form != nullptr && form->doorSkeleton_ != nullptr) {
                form->doorSkeleton_->setAnimation(0, ANI_DOOR_CLOSE, false);
                form->doorSkeleton_->addAnimation(0, ANI_DOOR_CLOSED, true);
            }
        }),
        engine::DelayTime::create(BEHIND_DOOR_SECONDS), engine::RemoveSelf::create()));
}
