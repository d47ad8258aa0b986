// The show-window chore: its layout, the three tools, the dust layer the rag rubs off, the hint
// and the way back to the hall.
#include "GUI/Form/ShowWindowForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/SoundManage.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Common/WelldoneForm.h"
#include "GUI/Form/HallForm.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

constexpr const char* TAG = "showwindow";

Widget* requireWidget(Widget* root, const char* name) {
    return Form::requireLayoutWidget(root, name, TAG, ShowWindowForm::LAYOUT_FILE);
}

// A spot's remaining passes live in its tag; they never go below 0.
int passesLeft(const Widget* spot) {
    return spot->getTag();
}

}  // namespace

ShowWindowForm::ShowWindowForm() : Form(WINDOW_ID_SHOW_WINDOW) {}

ShowWindowForm::~ShowWindowForm() = default;

ShowWindowForm* ShowWindowForm::createInst() {
    return engine::initAndAutorelease(new ShowWindowForm());
}

engine::Scene* ShowWindowForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ShowWindowForm* form = createInst()) {
        scene->addChild(form);
    }
    return scene;
}

bool ShowWindowForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

bool ShowWindowForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return false;  // the loader has logged why
    }
    addChild(root_, 0);
    dirtyPanel_ = requireWidget(root_, "Panel_Dirty");
    toolsPanel_ = requireWidget(root_, "Panel_Tools");
    if (dirtyPanel_ == nullptr || toolsPanel_ == nullptr) {
        return false;
    }
    const engine::Size window = getWindowSize();
    if (Widget* background = requireWidget(root_, "Img_Bg")) {
        background->setLocalZOrder(0);
        // Scaled about its centre, it covers a wider window only from the window's middle.
        background->setPositionX(window.width / 2.0f);
        GTools::layoutScale(background);
    }
    // The glass, its dust and its spots move as one, so that on a wider window the window is
    // in the middle and everything on it stays on the glass.
    dirtyPanel_->setPositionX(dirtyPanel_->getPositionX() + (window.width - AUTHOR_WIDTH) / 2.0f);
    if (Widget* closet = requireWidget(dirtyPanel_, "Img_Closet")) {
        closet->setLocalZOrder(0);
        closet->setPositionX(window.width / 2.0f - dirtyPanel_->getPositionX());
    }
    if (Widget* board = requireWidget(root_, "Img_Board")) {
        board->setPositionX(window.width / 2.0f);
        GTools::layoutScaleX(board);
    }
    nextButton_ = requireWidget(toolsPanel_, "Img_Next");
    if (nextButton_ != nullptr) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(nextButton_)) {
            GTools::setLocalImage(image, "Img_NextStep");
        }
        // Nothing shows it: the chore cannot be skipped.
        nextButton_->setVisible(false);
        GTools::layoutRight(nextButton_);
        nextButton_->addTouchEventListener(this, &ShowWindowForm::onTouchNext);
    }

    waterCan_ = requireWidget(toolsPanel_, "Img_WaterCan");
    rag_ = requireWidget(toolsPanel_, "Img_Rop");
    brush_ = requireWidget(toolsPanel_, "Img_Brush");
    if (waterCan_ == nullptr || rag_ == nullptr || brush_ == nullptr) {
        return false;
    }
    prepareTool(waterCan_, WATER_CAN_X, &ShowWindowForm::onTouchItem1Callback);
    prepareTool(rag_, RAG_X, &ShowWindowForm::onTouchItem2Callback);
    prepareTool(brush_, BRUSH_X, &ShowWindowForm::onTouchItem3Callback);
    spout_ = requireWidget(waterCan_, "Panel_Block");
    GTools::setWidgetZOrder(waterCan_, "Img_Part_2", -1);
    GTools::setWidgetZOrder(waterCan_, "Img_Dot_Particle", -1);
    if (Widget* drops = findWidgetByName(waterCan_, "Img_Dot_Particle")) {
        // Only the drops inside show, and only while the can is held.
        drops->setCascadeOpacityEnabled(false);
        drops->setOpacity(0);
        drops->setVisible(false);
    }

    createDirtLayer(requireWidget(dirtyPanel_, "Img_Dirty_Window"));

    // Drawn over the dust with (ONE, ZERO), the clear circle replaces what it covers with
    // nothing at all.
    eraser_ = engine::DrawNode::create(2.0f);
    eraser_->drawSolidCircle(engine::Vec2::ZERO, ERASER_RADIUS, 0.0f, ERASER_SEGMENTS,
                             engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    eraser_->setBlendFunc(engine::BlendFunc::DISABLE);

    step_ = 0;
    playStep1();
    return true;
}

void ShowWindowForm::prepareTool(Widget* tool, float homeX,
                                 void (ShowWindowForm::*handler)(engine::Ref*,
                                                                 Widget::TouchEventType)) {
    tool->setPositionX(getWindowSize().width * homeX);
    NodeHomeData::setHomePosition(tool);
    // Off screen to the right until its step: it flies in from there.
    tool->setPositionX(tool->getPositionX() + getWindowSize().width);
    tool->setTouchEnabled(false);
    GTools::setWidgetZOrder(tool, "Img_Shadow", -1);
    tool->addTouchEventListener(this, handler);
}

void ShowWindowForm::createDirtLayer(Widget* placeholder) {
    if (placeholder == nullptr) {
        return;  // reported; the glass has no dust to rub off
    }
    placeholder->setVisible(false);
    engine::Sprite* dirt = engine::Sprite::create(DIRT_IMAGE);
    const int width = dirt != nullptr ? static_cast<int>(dirt->getContentSize().width) : 0;
    const int height = dirt != nullptr ? static_cast<int>(dirt->getContentSize().height) : 0;
    if (width < 1 || height < 1) {
        // Without the dust the rag only has the spots to wipe: the chore can still be done.
        engine::logWarning(TAG, "\"%s\" is missing or empty: the window has no dust layer",
                           DIRT_IMAGE);
        return;
    }
    engine::RenderTexture* layer = engine::RenderTexture::create(width, height);
    if (layer == nullptr) {
        return;  // the engine has logged the refused size
    }
    dirt->setAnchorPoint(engine::Vec2::ZERO);
    dirt->setPosition(engine::Vec2::ZERO);
    layer->begin();
    layer->visit(dirt);
    layer->end();
    layer->setPosition(placeholder->getPosition());
    if (engine::Node* parent = placeholder->getParent()) {
        parent->addChild(layer, 0);
        dirtLayer_ = layer;
    }
}

// ---- Steps --------------------------------------------------------------------------------

void ShowWindowForm::startStep(int step, const char* spotFormat, int passes, int opacity) {
    step_ = step;
    spots_.clear();
    for (int i = 1; i <= SPOT_COUNT; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, spotFormat, i);
        Widget* spot = findWidgetByName(dirtyPanel_, name);
        if (spot == nullptr) {
            engine::logWarning(TAG, "%s: no spot \"%s\"", LAYOUT_FILE, name);
            continue;
        }
        spot->stopAllActions();
        spot->setTag(passes);
        if (opacity >= 0) {
            spot->setOpacity(static_cast<uint8_t>(opacity));
        }
        spot->setVisible(true);
        spots_.push_back(spot);
    }
    flyIn(toolOfStep());
}

void ShowWindowForm::playStep1() {
    startStep(1, "Img_Water_%d", WATER_PASSES, 0);
}

void ShowWindowForm::playStep2() {
    startStep(2, "Img_Water_%d", WIPE_PASSES, 255);
}

void ShowWindowForm::playStep3() {
    startStep(3, "Img_Dirty_%d", SCRUB_PASSES, -1);
}

void ShowWindowForm::flyIn(Widget* tool) {
    engine::WeakRef<Widget> weakTool(tool);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(FLY_IN_SECONDS, NodeHomeData::getHomePosition(tool)),
        engine::CallFunc::create([this, weakTool] {
            if (Widget* arrived = weakTool.get()) {
                arrived->setTouchEnabled(true);
                showGuide();
            }
        })));
}

Widget* ShowWindowForm::toolOfStep() const {
    switch (step_) {
        case 1:
            return waterCan_;
        case 2:
            return rag_;
        case 3:
            return brush_;
        default:
            return nullptr;
    }
}

bool ShowWindowForm::checkIsDirtyClean() const {
    return std::none_of(spots_.begin(), spots_.end(),
                        [](const Widget* spot) { return passesLeft(spot) > 0; });
}

void ShowWindowForm::finishStep(Widget* tool, int particleZ, void (ShowWindowForm::*next)()) {
    SoundManage::getInstance()->stopSound();
    cancelGuide();
    tool->setTouchEnabled(false);
    // Moves add up: a release's home move still running would carry the tool past its home.
    stopHomeMove(tool);
    restoreWidgetPosition(tool, HOME_SECONDS, -1);
    showSubWidgetByName(tool, "Img_Shadow");
    const engine::Size window = getWindowSize();
    addParticleOnNode(STAR_PARTICLE, this, engine::Vec2(window.width / 2.0f, window.height / 2.0f),
                      particleZ);
    delayExecute(this, DONE_SOUND_DELAY,
                 [] { SoundManage::getInstance()->playSound(RES_SOUND_ID_STEP_DONE); });
    delayExecute(this, NEXT_STEP_DELAY, [this, next] { (this->*next)(); });
}

// ---- Touches ------------------------------------------------------------------------------

void ShowWindowForm::passOver(const engine::Rect& area,
                              const std::function<void(Widget*, int)>& passed) {
    for (Widget* spot : spots_) {
        if (passesLeft(spot) < 1 || !GTools::toWorldRect(spot).intersectsRect(area)) {
            continue;
        }
        const int left = passesLeft(spot) - 1;
        spot->setTag(left);
        passed(spot, left);
    }
}

void ShowWindowForm::takeTool(Widget* tool, int sound) {
    cancelGuide();
    stopHomeMove(tool);
    GTools::placeAtWorldPoint(tool, tool->getTouchBeganPosition());
    hideSubWidgetByName(tool, "Img_Shadow");
    SoundManage::getInstance()->playSound(sound, true, true);
}

void ShowWindowForm::dropTool(Widget* tool, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::Ended) {
        GTools::placeAtWorldPoint(tool, tool->getTouchEndPosition());
    }
    restoreWidgetPosition(tool, HOME_SECONDS, -1);
    showSubWidgetByName(tool, "Img_Shadow");
    SoundManage::getInstance()->stopSound();
}

void ShowWindowForm::onTouchItem1Callback(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (step_ != 1) {
        return;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            takeTool(waterCan_, SOUND_WATER_CAN);
            showSubWidgetByName(waterCan_, "Img_Dot_Particle");
            return;
        case Widget::TouchEventType::Moved: {
            GTools::placeAtWorldPoint(waterCan_, waterCan_->getTouchMovePosition());
            // Only the spout pours: the rest of the can passes over a spot without wetting it.
            if (spout_ != nullptr) {
                passOver(GTools::toWorldRect(spout_), [](Widget* spot, int left) {
                    spot->setOpacity(
                        static_cast<uint8_t>((WATER_PASSES - left) * 255 / WATER_PASSES));
                });
            }
            if (checkIsDirtyClean()) {
                hideSubWidgetByName(waterCan_, "Img_Dot_Particle");
                finishStep(waterCan_, 10, &ShowWindowForm::playStep2);
            }
            return;
        }
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            dropTool(waterCan_, type);
            hideSubWidgetByName(waterCan_, "Img_Dot_Particle");
            showGuide();
            return;
    }
}

void ShowWindowForm::onTouchItem2Callback(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (step_ != 2) {
        return;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            takeTool(rag_, SOUND_RAG);
            return;
        case Widget::TouchEventType::Moved: {
            GTools::placeAtWorldPoint(rag_, rag_->getTouchMovePosition());
            eraseDirt(rag_->getTouchMovePosition());
            passOver(GTools::toWorldRect(rag_), [](Widget* spot, int left) {
                if (left == 0) {
                    spot->runAction(engine::Sequence::create(
                        engine::FadeOut::create(SPOT_FADE_SECONDS), engine::Hide::create()));
                }
            });
            // Wiping the last spot ends nothing yet: the glass is judged when the rag is lifted.
            return;
        }
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            dropTool(rag_, type);
            showWidgetItem(rag_);
            if (!checkIsDirtyClean() || !checkCleanDirty()) {
                showGuide();
                return;
            }
            if (dirtLayer_ != nullptr) {
                dirtLayer_->setVisible(false);
            }
            finishStep(rag_, 100, &ShowWindowForm::playStep3);
            return;
    }
}

void ShowWindowForm::onTouchItem3Callback(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (step_ != 3) {
        return;
    }
    switch (type) {
        case Widget::TouchEventType::Began:
            takeTool(brush_, SOUND_BRUSH);
            return;
        case Widget::TouchEventType::Moved: {
            GTools::placeAtWorldPoint(brush_, brush_->getTouchMovePosition());
            passOver(GTools::toWorldRect(brush_), [](Widget* spot, int left) {
                spot->setOpacity(static_cast<uint8_t>(left * 255 / SCRUB_PASSES));
            });
            if (checkIsDirtyClean()) {
                finishStep(brush_, 10, &ShowWindowForm::showGameOver);
            }
            return;
        }
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            dropTool(brush_, type);
            showGuide();
            return;
    }
}

// ---- The dust -----------------------------------------------------------------------------

void ShowWindowForm::eraseDirt(const engine::Vec2& world) {
    if (dirtLayer_ == nullptr || eraser_ == nullptr) {
        return;
    }
    // The layer's own space is its texels, origin bottom left.
    eraser_->setPosition(dirtLayer_->convertToNodeSpace(world));
    dirtLayer_->begin();
    dirtLayer_->visit(eraser_.get());
    dirtLayer_->end();
}

ShowWindowForm::DirtCoverage ShowWindowForm::measureDirt(const engine::Image* image) {
    DirtCoverage coverage;
    if (image == nullptr || image->isEmpty()) {
        return coverage;
    }
    // A grid over the picture, never more than DIRT_GRID a side however large the picture is:
    // every pixel for a small one, evenly spread pixel centres for a large one.
    const int width = image->getWidth();
    const int height = image->getHeight();
    const int columns = std::min(width, DIRT_GRID);
    const int rows = std::min(height, DIRT_GRID);
    for (int row = 0; row < rows; ++row) {
        const int y = static_cast<int>((2LL * row + 1) * height / (2LL * rows));
        for (int column = 0; column < columns; ++column) {
            const int x = static_cast<int>((2LL * column + 1) * width / (2LL * columns));
            // The helper reads one pixel up and to the left of the point it is given, so it is
            // handed the point one pixel on: the sample is the pixel centre itself.
            const engine::Color4B pixel = GTools::getSpriteColor4BByPixel(
                image, engine::Vec2(static_cast<float>(x + 1), static_cast<float>(y + 1)));
            ++coverage.samples;
            if (pixel.a != 0) {
                ++coverage.opaque;
            }
        }
    }
    return coverage;
}

bool ShowWindowForm::checkCleanDirty() {
    if (dirtLayer_ == nullptr) {
        return true;  // no dust layer: only the spots had to go
    }
    const engine::RefPtr<engine::Image> image =
        engine::RefPtr<engine::Image>::adopt(dirtLayer_->newImage());
    return measureDirt(image.get()).isClean();
}

// ---- Hint and end -------------------------------------------------------------------------

void ShowWindowForm::cancelGuide() {
    if (UIGuideForm* overlay = UIGuideForm::find()) {
        overlay->hideTrack();
        overlay->hideClick();
    }
    unschedule(GUIDE_KEY);
}

void ShowWindowForm::showGuide() {
    cancelGuide();
    scheduleOnce([this](float) { onScheduleGuide(); }, GUIDE_DELAY, GUIDE_KEY);
}

void ShowWindowForm::onScheduleGuide() {
    std::vector<Widget*> left;
    for (Widget* spot : spots_) {
        if (passesLeft(spot) > 0) {
            left.push_back(spot);
        }
    }
    Widget* tool = toolOfStep();
    UIGuideForm* overlay = UIGuideForm::find();
    if (left.empty() || tool == nullptr || overlay == nullptr) {
        return;
    }
    Widget* spot = left[static_cast<size_t>(std::rand()) % left.size()];
    overlay->showSlideGuide(GTools::toWorldPoint(tool), GTools::toWorldPoint(spot));
}

void ShowWindowForm::showGameOver() {
    WelldoneForm::showPraiseThen(WELLDONE_ANI_STEP, &ShowWindowForm::returnToHall, TAG);
}

void ShowWindowForm::returnToHall() {
    // The screen goes with the switch, so this touches nothing of it.
    if (GameScene* running = GameScene::getRunningGameScene()) {
        running->showWinForm(WINDOW_ID_HALL);
    }
    engine::NotificationCenter::getInstance()->post(NOTIFY_FINISH_JOB,
                                                    engine::Integer::create(HALL_JOB_SHOW_WINDOW));
}

void ShowWindowForm::onTouchNext(engine::Ref* sender, Widget::TouchEventType type) {
    if (pressedButton(sender, type) == nullptr) {
        return;
    }
    delayExecute(this, NEXT_BUTTON_DELAY, &ShowWindowForm::returnToHall);
}
