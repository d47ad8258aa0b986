// The fitting room's measuring: the figure steps up to the board, the player traces its five
// body lines one after the other, and each counted stroke flies the customer's measure to its
// row on the board.
#include <cstdio>
#include <utility>

#include "Common/GTools.h"
#include "Common/SoundManage.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/FittingRoomForm.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Widget;

constexpr const char* GUIDE_KEY = "fittingGuide";

void hideGuideHand() {
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideGuide();
    }
}

std::string lineName(const char* format, int line) {
    char name[32];
    std::snprintf(name, sizeof name, format, line + 1);
    return name;
}

}  // namespace

Widget* FittingRoomForm::lineWidget(int line) const {
    if (figure_ == nullptr || line < 0 || line >= LINE_COUNT) {
        return nullptr;
    }
    return engine::ui::findWidgetByName(figure_, lineName("Line_%d", line));
}

Widget* FittingRoomForm::boardText(const char* format, int line) const {
    return engine::ui::findWidgetByName(board_, lineName(format, line));
}

// A dot value other than 1 selects Dot_2. A missing line or dot gives the zero vector, which looks
// like a real point, so the lines judged are limited beforehand by countMeasurableLines.
engine::Vec2 FittingRoomForm::lineDotWorld(int line, int dot) const {
    Widget* lineNode = lineWidget(line);
    Widget* end = lineNode != nullptr
                      ? engine::ui::findWidgetByName(lineNode, dot == 1 ? "Dot_1" : "Dot_2")
                      : nullptr;
    return end != nullptr ? GTools::toWorldPoint(end) : engine::Vec2::ZERO;
}

// Stops at the first gap, so that every index below the result has a measure, a line widget and
// both dots; countStroke relies on this when it indexes measures_ and uses the widget unchecked.
// With Dot_2 missing from Line_3 the result is 2, even if Line_4 is complete.
int FittingRoomForm::countMeasurableLines() const {
    int count = 0;
    while (count < LINE_COUNT && count < static_cast<int>(measures_.size())) {
        Widget* line = lineWidget(count);
        if (line == nullptr || engine::ui::findWidgetByName(line, "Dot_1") == nullptr ||
            engine::ui::findWidgetByName(line, "Dot_2") == nullptr) {
            break;
        }
        ++count;
    }
    if (count < LINE_COUNT) {
        // The customer is measured on the lines there are and the step can still be finished.
        if (count == static_cast<int>(measures_.size())) {
            engine::logWarning("fitting",
                               "fitting room: %d of %d lines can be measured (the role gives "
                               "%zu measures)",
                               count, LINE_COUNT, measures_.size());
        } else {
            engine::logWarning("fitting",
                               "fitting room: %d of %d lines can be measured (line %d or its "
                               "dots missing from the figure)",
                               count, LINE_COUNT, count + 1);
        }
    }
    return count;
}

// Moves and scales together, then calls done. Without a figure done runs at once, inside this
// call, so the caller must already have set everything that done reads.
void FittingRoomForm::moveFigure(const engine::Vec2& to, float scale, std::function<void()> done) {
    if (figure_ == nullptr) {
        done();
        return;
    }
    figure_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(FIGURE_MOVE_SECONDS, to),
                              engine::ScaleTo::create(FIGURE_MOVE_SECONDS, scale)),
        engine::CallFunc::create(std::move(done))));
}

void FittingRoomForm::showMeasureMode() {
    mode_ = FITTING_MODE_MEASURE;
    hideWidgetItem(toolsPanel_);
    wishBubble_->setVisible(false);
    mask_->setVisible(true);
    mask_->setTouchEnabled(true);
    mask_->addTouchEventListener(this, &FittingRoomForm::onTouchMask);
    lineIndex_ = 0;
    // Set before moveFigure, because its callback reads lineCount_ and may run immediately. With
    // no line to measure it goes straight to finishMeasure, so the player still gets the next
    // button.
    lineCount_ = countMeasurableLines();
    moveFigure(dot2_->getPosition(), FIGURE_SCALE_MEASURE, [this] {
        hideWidgetItem(board_);
        board_->setVisible(true);
        if (lineCount_ == 0) {
            finishMeasure();
            return;
        }
        scheduleGuide();
    });
}

void FittingRoomForm::onTouchMask(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    // From a counted stroke until its value lands, lineIndex_ still points at the same line;
    // ignoring touches meanwhile keeps that line from being counted twice.
    if (busy_) {
        return;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            strokeStart_ = mask_->getTouchBeganPosition();
            // The end starts out equal to the start, because a cancelled touch is judged without
            // reading an end position: a start away from the second dot then fails as a stroke.
            strokeEnd_ = strokeStart_;
            hideGuideHand();
            break;
        case Widget::TouchEventType::Moved:
            break;
        case Widget::TouchEventType::Ended:
            strokeEnd_ = mask_->getTouchEndPosition();
            judgeStroke();
            break;
        case Widget::TouchEventType::Canceled:
            judgeStroke();
            break;
    }
}

void FittingRoomForm::judgeStroke() {
    if (lineIndex_ >= lineCount_) {
        return;
    }
    const engine::Vec2 first = lineDotWorld(lineIndex_, 1);
    const engine::Vec2 second = lineDotWorld(lineIndex_, 2);
    // The direction matters: the touch must begin near Dot_1 and end near Dot_2, both closer than
    // STROKE_REACH. A failed stroke leaves the progress alone and restarts the delay of the hint
    // that the touch hid.
    if (strokeStart_.distance(first) < STROKE_REACH && strokeEnd_.distance(second) < STROKE_REACH) {
        countStroke(lineIndex_);
        return;
    }
    scheduleGuide();
}

void FittingRoomForm::countStroke(int line) {
    Widget* lineNode = lineWidget(line);
    lineNode->setVisible(true);
    busy_ = true;
    char value[32];
    std::snprintf(value, sizeof value, "%dcm", measures_[static_cast<size_t>(line)]);

    engine::Node* parent = valueText_->getParent();
    valueText_->setPosition(parent->convertToNodeSpace(GTools::toWorldPoint(lineNode)));
    valueText_->setString(value);
    valueText_->setVisible(true);
    Widget* valueRow = boardText("Txt_Line_%d", line);
    // The row gets its text now but is made visible in landValue, when the flying label arrives; a
    // measure of 84 reads "84cm" in both.
    if (auto* text = dynamic_cast<engine::ui::Text*>(valueRow)) {
        text->setString(value);
    }
    if (auto* name = dynamic_cast<engine::ui::Text*>(boardText("Txt_Line_Name_%d", line))) {
        name->setString(GTools::getLocalInfo(lineNameKey(line)));
        name->setVisible(true);
    }
    // Without a row the label ends where it starts, so the sequence still reaches landValue, which
    // clears busy_; otherwise the mask would go on ignoring touches.
    const engine::Vec2 landing = valueRow != nullptr
                                     ? parent->convertToNodeSpace(GTools::toWorldPoint(valueRow))
                                     : valueText_->getPosition();
    valueText_->runAction(engine::Sequence::create(
        engine::JumpBy::create(VALUE_JUMP_SECONDS, engine::Vec2::ZERO, VALUE_JUMP_HEIGHT, 1),
        engine::MoveTo::create(VALUE_FLIGHT_SECONDS, landing),
        engine::CallFunc::create([this, line] { landValue(line); })));
    hideGuideHand();
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
}

void FittingRoomForm::landValue(int line) {
    valueText_->setVisible(false);
    if (Widget* valueRow = boardText("Txt_Line_%d", line)) {
        valueRow->setVisible(true);
    }
    ++lineIndex_;
    busy_ = false;
    if (lineIndex_ < lineCount_) {
        scheduleGuide();
        return;
    }
    const engine::Size& window = getWindowSize();
    addParticleOnNode(STAR_PARTICLE, this, engine::Vec2(window.width / 2, window.height / 2), 10);
    SoundManage::getInstance()->playSound(SOUND_STEP_DONE);
    finishMeasure();
}

void FittingRoomForm::finishMeasure() {
    mask_->setTouchEnabled(false);
    if (figure_ != nullptr) {
        hideSubWidgetByName(figure_, "Panel_Line");
        figure_->setPosition(dot2_->getPosition());
    }
    // Back at 0, lineIndex_ passes the check in onScheduleGuide again while mode_ is unchanged, so
    // cancelGuide below has to remove a hint that is still waiting.
    lineIndex_ = 0;
    moveFigure(dot1_->getPosition(), FIGURE_SCALE_FIT, [this] {
        mask_->setVisible(false);
        nextButton_->setPositionX(getWindowSize().width - NEXT_RIGHT_INSET);
        nextButton_->setVisible(true);
        ButtonBreathAction(nextButton_);
    });
    cancelGuide();
}

void FittingRoomForm::scheduleGuide() {
    cancelGuide();
    scheduleOnce([this](float delta) { onScheduleGuide(delta); }, GUIDE_DELAY, GUIDE_KEY);
}

void FittingRoomForm::showGuide() {
    scheduleGuide();
}

void FittingRoomForm::onScheduleGuide(float /*delta*/) {
    if (lineIndex_ >= lineCount_ || mode_ != FITTING_MODE_MEASURE) {
        return;
    }
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->showSlideGuide(lineDotWorld(lineIndex_, 1), lineDotWorld(lineIndex_, 2));
    }
}

void FittingRoomForm::cancelGuide() {
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideTrack();
        overlay->hideClick();
    }
    // Drops every callback scheduled on this form, not just the one under GUIDE_KEY, so another
    // delay scheduled on it would go too.
    unscheduleAllCallbacks();
}
