// A running scene for widget tests, touches injected at world points, and helpers that build
// small widget trees.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class UiTest : public EngineTest {
  protected:
    using Widget = ui::Widget;
    using TouchEventType = ui::Widget::TouchEventType;

    void SetUp() override {
        EngineTest::SetUp();
        EventDispatcher::getInstance()->reset();
        scene = runEmptyScene();
        stepFrames(1);
    }

    void TearDown() override {
        EventDispatcher::getInstance()->reset();
        EngineTest::TearDown();
    }

    // A plain widget covering `box` of its parent's space (anchor at the bottom-left corner).
    static Widget* addWidget(Node* parent, const Rect& box, const std::string& name = "",
                             int z = 0) {
        Widget* widget = Widget::create();
        widget->setContentSize(box.size);
        widget->setPosition(box.origin);
        widget->setName(name);
        parent->addChild(widget, z);
        return widget;
    }

    // Records "name began", "name moved", ... of the widget's callback into `heard`.
    void record(Widget* widget, const std::string& name) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this, name](Ref*, TouchEventType type) {
            static const char* const NAMES[] = {"began", "moved", "ended", "canceled"};
            heard.push_back(name + " " + NAMES[static_cast<int>(type)]);
        });
    }

    static void tap(const Vec2& at) {
        InputInjector::touchDown(at);
        InputInjector::touchUp(at);
    }

    using Heard = std::vector<std::string>;

    Scene* scene = nullptr;
    Heard heard;
};

}  // namespace engine::testing
