// The form's timers, button and panel animations, popup opening and closing, home moves and
// particles. Each runs as actions of the node it is given.
#include <vector>

#include "Common/SoundManage.h"
#include "GUI/Base/Form.h"
#include "GUI/Base/NodeHomeData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widget.h"

namespace {

using engine::CallFunc;
using engine::CallFuncN;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::Node;
using engine::ScaleTo;
using engine::Sequence;

// Null for a null node as well as for a node that is not a widget, so callers need one test for
// both.
engine::ui::Widget* asWidget(Node* node) {
    return dynamic_cast<engine::ui::Widget*>(node);
}

// The delayed calls accept plain nodes too: on anything but a widget this does nothing, and the
// delay works as a bare timer.
void setTouchable(Node* node, bool touchable) {
    if (engine::ui::Widget* widget = asWidget(node)) {
        widget->setTouchEnabled(touchable);
    }
}

// Forever: to 1.1 in 1 s and back to 1.0 in 1 s.
void startBreathing(Node* node) {
    // A second breathing started beside a running one would leave two endless scale actions
    // working against each other. Stopping everything also ends the sequence that called this, as
    // in delayShowNode, so no step may follow the call there.
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, 1.1f), ScaleTo::create(1.0f, 1.0f))));
}

// A sequence step that calls done when it is set; nothing when it is not.
void appendCall(std::vector<FiniteTimeAction*>& steps, std::function<void()> done) {
    // Invoking an empty std::function throws, so no step is added for one. Callers can pass their
    // optional callback straight through.
    if (done) {
        steps.push_back(CallFunc::create(std::move(done)));
    }
}

// The elastic appear and disappear: stop, show at startScale, wait delay when it is above 0,
// start again from startScale (the wait may have left it elsewhere), then shape and done. The
// shape's actions are autoreleased, so a null node simply drops them.
void runElastic(Node* node, float startScale, float delay,
                const std::vector<FiniteTimeAction*>& shape, std::function<void()> done) {
    // done is dropped together with the shape here: a caller that continues its work in done needs
    // a node that exists.
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(startScale);
    std::vector<FiniteTimeAction*> steps;
    if (delay > 0.0f) {
        steps.push_back(DelayTime::create(delay));
    }
    steps.push_back(
        CallFuncN::create([startScale](Node* target) { target->setScale(startScale); }));
    // The steps run strictly one after another, so done comes after the delay plus the sum of the
    // shape's times.
    steps.insert(steps.end(), shape.begin(), shape.end());
    appendCall(steps, std::move(done));
    node->runAction(Sequence::create(steps));
}

}  // namespace

// ---- Delayed calls ----------------------------------------------------------------------

void Form::delayExecute(Node* node, float delay, std::function<void()> callback) {
    // With a null node the callback is never called, neither now nor later.
    if (!requireNode(node, "delayExecute")) {
        return;
    }
    setTouchable(node, false);
    // The wait, the touch step and the callback form one sequence: whatever stops the node's
    // actions cancels all three. The touch step comes before the callback because the callback may
    // remove the node, and so that a callback which disables the widget again has the last word.
    // The widget ends touchable even when it was untouchable before the call.
    node->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create([](Node* target) {
                                         setTouchable(target, true);
                                     }),
                                     CallFunc::create([callback = std::move(callback)] {
                                         if (callback) {
                                             callback();
                                         }
                                     })));
}

void Form::delayExecuteWithNode(Node* node, float delay, std::function<void(Node*)> callback) {
    if (!requireNode(node, "delayExecuteWithNode")) {
        return;
    }
    setTouchable(node, false);
    // Same order as in delayExecute. The callback is given the node the sequence runs on, so it
    // need not capture a pointer to it.
    node->runAction(
        Sequence::create(DelayTime::create(delay),
                         CallFuncN::create([](Node* target) { setTouchable(target, true); }),
                         CallFuncN::create([callback = std::move(callback)](Node* target) {
                             if (callback) {
                                 callback(target);
                             }
                         })));
}

// The delayed call without a callback: the widget only sits out the delay, for example a button
// that must not be pressed again for a while.
void Form::delayEnableWidget(engine::ui::Widget* widget, float delay) {
    if (!requireNode(widget, "delayEnableWidget")) {
        return;
    }
    widget->setTouchEnabled(false);
    widget->runAction(
        Sequence::create(DelayTime::create(delay),
                         CallFuncN::create([](Node* target) { setTouchable(target, true); })));
}

// ---- Button and node animations ---------------------------------------------------------

void Form::squash(Node* node, float firstX, float firstY, float secondX, float secondY,
                  std::function<void()> then) {
    if (node == nullptr) {
        return;
    }
    // This cancels everything running on the node, including a pending delayExecute or home move.
    // To use both on one button, start the squash first and the delay after it; the other way
    // round the delay is lost.
    node->stopAllActions();
    // The last step is the absolute scale 1, not the scale the node had before, so this suits
    // nodes that rest at 1. The whole squash takes 0.3 s, and then runs after that.
    std::vector<FiniteTimeAction*> steps{ScaleTo::create(0.1f, firstX, firstY),
                                         ScaleTo::create(0.1f, secondX, secondY),
                                         ScaleTo::create(0.1f, 1.0f, 1.0f)};
    appendCall(steps, std::move(then));
    node->runAction(Sequence::create(steps));
}

engine::ui::Widget* Form::pressedButton(engine::Ref* sender,
                                        engine::ui::Widget::TouchEventType type) {
    // The sender of a touch callback comes as a plain Ref; a null or foreign sender is answered
    // with null, like a phase that does not act.
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (widget == nullptr) {
        return nullptr;
    }
    if (type == engine::ui::Widget::TouchEventType::Began) {
        // Without a selector bindSelector yields an empty function and the squash ends without a
        // call; the action itself is left to the caller on touch ended. A breathing button stops
        // breathing here and rests at 1 until it is started again.
        ButtonAction(widget);
        SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
        return nullptr;
    }
    return type == engine::ui::Widget::TouchEventType::Ended ? widget : nullptr;
}

void Form::RepeatButtonAction(Node* node) {
    if (!requireNode(node, "RepeatButtonAction")) {
        return;
    }
    // One round lasts 1.3 s: three steps of 0.1 s and the rest of 1 s. It never ends by itself; it
    // stops with the node or with the next animation that clears the node's actions.
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 1.3f, 0.7f), ScaleTo::create(0.1f, 0.7f, 1.3f),
                         ScaleTo::create(0.1f, 1.0f, 1.0f), DelayTime::create(1.0f))));
}

void Form::ButtonBreathAction(Node* node) {
    if (!requireNode(node, "ButtonBreathAction")) {
        return;
    }
    startBreathing(node);
}

void Form::PulseNode(Node* node, float scaleA, float scaleB, float duration, bool forever,
                     bool stopFirst) {
    if (node == nullptr) {
        return;
    }
    // Without stopFirst the pulse runs beside what the node is already doing, such as a move.
    // Another scale action still running would compete with it.
    if (stopFirst) {
        node->stopAllActions();
    }
    // Both scales are absolute. With 1.2, 1.0 and a duration of 0.5 one pulse takes 1 s; a
    // repeated one starts its second round from scaleB, so scaleB is the resting size.
    Sequence* pulse =
        Sequence::create(engine::EaseExponentialIn::create(ScaleTo::create(duration, scaleA)),
                         engine::EaseExponentialOut::create(ScaleTo::create(duration, scaleB)));
    if (forever) {
        node->runAction(engine::RepeatForever::create(pulse));
    } else {
        node->runAction(pulse);
    }
}

float Form::showSpeedStep(FORM_SHOW_SPEED speed) {
    switch (speed) {
        case FORM_SHOW_SPEED_FAST:
            return 0.05f;
        case FORM_SHOW_SPEED_SLOW:
            return 0.15f;
        case FORM_SHOW_SPEED_NORMAL:
        // The enum is backed by an int, so a value outside its three names can arrive here; it
        // gets the normal step.
        default:
            return 0.1f;
    }
}

void Form::delayShowNode(Node* node, float delay, FORM_SHOW_SPEED speed, bool breathe) {
    if (!requireNode(node, "delayShowNode")) {
        return;
    }
    node->stopAllActions();
    // The node stays visible but has no size during the delay. With a delay of 1 s and the slow
    // step it reaches its full size after 1 + 3 x 0.15 = 1.45 s.
    node->setScale(0.0f);
    const float step = showSpeedStep(speed);
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), ScaleTo::create(step, 1.3f),
                                         ScaleTo::create(step, 0.9f), ScaleTo::create(step, 1.0f)};
    if (breathe) {
        // The breathing replaces this sequence on the same node, which is held for the call.
        steps.push_back(CallFuncN::create([](Node* target) { startBreathing(target); }));
    }
    node->runAction(Sequence::create(steps));
}

void Form::elasticPanelAction(Node* node, std::function<void()> done) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    // Only the x scale is collapsed. The y scale is led to 1 by the first step, from whatever it
    // was, and stays there. The panel is fully open after 0.3 s.
    node->setScaleX(0.0f);
    std::vector<FiniteTimeAction*> steps{ScaleTo::create(0.1f, 1.1f, 1.0f),
                                         ScaleTo::create(0.1f, 0.9f, 1.0f),
                                         ScaleTo::create(0.1f, 1.0f, 1.0f)};
    appendCall(steps, std::move(done));
    node->runAction(Sequence::create(steps));
}

void Form::NodeElasticAppear(Node* node, std::function<void()> done, float delay) {
    // Grows from nothing in 0.7 s after the delay: narrow and tall, then wide and flat, then an
    // elastic swing into scale 1, which takes the last 0.4 s.
    runElastic(node, 0.0f, delay,
               {engine::EaseInOut::create(ScaleTo::create(0.08f, 0.3f, 1.1f), 1.2f),
                engine::EaseIn::create(ScaleTo::create(0.08f, 0.8f, 1.1f), 1.3f),
                engine::EaseInOut::create(ScaleTo::create(0.14f, 1.1f, 0.6f), 1.3f),
                engine::EaseElasticOut::create(ScaleTo::create(0.4f, 1.0f), 0.3f)},
               std::move(done));
}

void Form::NodeElasticDisAppear(Node* node, std::function<void()> done, float delay) {
    // Starts from full size and shrinks to 0 in 0.38 s after the delay. The node is neither hidden
    // nor removed at the end; a caller that wants it gone does that in done.
    runElastic(node, 1.0f, delay,
               {ScaleTo::create(0.1f, 1.1f, 0.65f), ScaleTo::create(0.1f, 0.75f, 1.1f),
                ScaleTo::create(0.1f, 0.3f, 1.1f), ScaleTo::create(0.08f, 0.0f)},
               std::move(done));
}

void Form::delayShowReddot(engine::ui::Widget* widget) {
    if (!requireNode(widget, "delayShowReddot")) {
        return;
    }
    // Stopping by tag ends just an earlier wait and leaves the widget's other animations running.
    // Called at 0 s and again at 3 s, the dot returns at 8 s, not at 5 s.
    widget->stopActionByTag(ACTION_TAG_REDDOT);
    hideSubWidgetByName(widget, "Img_RedDot");
    // Found again when the wait ends: the dot may have gone meanwhile.
    engine::Action* wait =
        Sequence::create(DelayTime::create(5.0f), CallFuncN::create([](Node* target) {
                             if (Node* dot = engine::ui::findWidgetByName(target, "Img_RedDot")) {
                                 dot->setVisible(true);
                             }
                         }));
    // The tag goes on the whole sequence before it runs; the next call finds the wait by it.
    wait->setTag(ACTION_TAG_REDDOT);
    widget->runAction(wait);
}

// ---- Popups -----------------------------------------------------------------------------

void Form::showFormAction(Node* root, const std::string& panelName, const std::string& dialogName,
                          float finalScale) {
    (void)panelName;
    // The look-up goes through all descendants of root, so the dialog need not be a direct child.
    if (engine::ui::Widget* dialog = getChildWidgetByName(root, dialogName)) {
        dialog->setScale(0.0f);
        // With a finalScale of 1 the dialog overshoots by 0.05 and settles. finalScale is the
        // absolute resting scale, for layouts whose dialog does not rest at 1.
        dialog->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, finalScale)));
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_POPUP);
}

void Form::closeFormAction(Node* root, bool removeForm, const std::string& panelName,
                           const std::string& dialogName, std::function<void(Node*)> callback) {
    // Played before the look-up, so that it is heard even when the dialog is missing.
    SoundManage::getInstance()->playSound(RES_SOUND_ID_POPUP);
    (void)panelName;
    engine::ui::Widget* dialog = getChildWidgetByName(root, dialogName);
    if (dialog == nullptr) {
        return;
    }
    dialog->setScale(0.8f);
    // The closing takes 0.3 s, in which the form may be destroyed while the dialog still runs its
    // actions; the weak handle then reads null and nothing is removed.
    engine::WeakRef<Form> self(this);
    dialog->runAction(Sequence::create(
        ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.2f, 0.0f),
        CallFuncN::create([self, removeForm, callback = std::move(callback)](Node* board) {
            // The callback runs while the board is still in the tree, so it can still reach the
            // board's parent and siblings.
            if (callback) {
                callback(board);
            }
            // The callback may have switched the screen: the form may be gone, the board
            // may have left its parent.
            if (removeForm) {
                if (Form* form = self.get()) {
                    form->removeFromParent();
                }
            } else if (Node* parent = board->getParent()) {
                parent->removeFromParent();
            }
        })));
}

// ---- Home positions ---------------------------------------------------------------------

void Form::runHomeMove(Node* node, float duration, std::function<void(Node*)> then) {
    const engine::Vec2 home = NodeHomeData::getHomePosition(node);
    // MoveTo and Place are different types, so one branch is cast to their common base for the
    // conditional to compile. A duration of 0 or below takes Place, which leaves MoveTo with
    // positive times only.
    FiniteTimeAction* move =
        duration > 0.0f ? static_cast<FiniteTimeAction*>(engine::MoveTo::create(duration, home))
                        : engine::Place::create(home);
    engine::Action* homeMove = Sequence::create(move, CallFuncN::create(std::move(then)));
    // The tag covers the move and its closing step alike, so stopHomeMove cancels both: the
    // z-order that then would have set is not applied either.
    homeMove->setTag(ACTION_TAG_HOME_MOVE);
    node->runAction(homeMove);
}

void Form::stopHomeMove(Node* node) {
    if (node != nullptr) {
        node->stopActionByTag(ACTION_TAG_HOME_MOVE);
    }
}

void Form::restoreWidgetPosition(Node* node, float duration, int zOrder) {
    if (!requireNode(node, "restoreWidgetPosition")) {
        return;
    }
    // The z-order changes on arrival, so during the flight the node keeps the order it had, for
    // example the raised one of a drag. Passing -1 leaves the order alone for good.
    runHomeMove(node, duration, [zOrder](Node* target) {
        if (zOrder >= 0) {
            target->setLocalZOrder(zOrder);
        }
    });
}

void Form::restoreAndDisableWidget(engine::ui::Widget* widget, float duration,
                                   float /*secondDuration*/, int zOrder) {
    if (!requireNode(widget, "restoreAndDisableWidget")) {
        return;
    }
    // Keeps the widget from being grabbed during its flight; the closing step gives the touch back
    // on arrival.
    widget->setTouchEnabled(false);
    runHomeMove(widget, duration, [zOrder](Node* target) {
        setTouchable(target, true);
        target->setVisible(true);
        target->setOpacity(255);
        // This is the tag of a child node. ACTION_TAG_REDDOT has the same number but tags actions,
        // which are looked up separately.
        if (target->getChildByTag(CHILD_TAG_RESTORE_MARK) != nullptr) {
            target->removeChildByTag(CHILD_TAG_RESTORE_MARK, true);
        }
        if (zOrder >= 0) {
            target->setLocalZOrder(zOrder);
        }
    });
}

void Form::playItemEnterAnimation(engine::ui::Widget* /*item*/, engine::ui::Widget* target,
                                  Node* node, std::function<void()> done) {
    // Both are required: target gives the destination, node is what moves. If either is null, done
    // is not called.
    if (!requireNode(target, "playItemEnterAnimation") ||
        !requireNode(node, "playItemEnterAnimation")) {
        return;
    }
    // The destination is read now, before the wait, so moving target afterwards does not change
    // it. The home is stored only on arrival, when the node stands in its new place; done comes
    // last and can rely on that home. The whole takes 1 s.
    std::vector<FiniteTimeAction*> steps{
        DelayTime::create(0.5f), engine::MoveTo::create(0.5f, target->getPosition()),
        CallFuncN::create([](Node* moved) { NodeHomeData::setHomePosition(moved); })};
    appendCall(steps, std::move(done));
    node->runAction(Sequence::create(steps));
}

// ---- Particles --------------------------------------------------------------------------

void Form::addParticleOnNode(const std::string& plist, Node* node, const engine::Vec2& position,
                             int zOrder) {
    if (!requireNode(node, "addParticleOnNode")) {
        return;
    }
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
    if (particles == nullptr) {
        return;
    }
    // node owns the particles from here on, so removing node early takes them along even when they
    // have not finished.
    node->addChild(particles, zOrder);
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
}

void Form::addParticleOnWidget(const std::string& plist, engine::ui::Widget* widget) {
    if (!requireNode(widget, "addParticleOnWidget")) {
        return;
    }
    const engine::Size& size = widget->getContentSize();
    addParticleOnNode(plist, widget,
                      engine::Vec2(size.width * 0.5f * widget->getScaleX(),
                                   size.height * 0.5f * widget->getScaleY()),
                      PARTICLE_Z_ON_WIDGET);
}
