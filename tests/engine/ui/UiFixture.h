// A running scene for widget tests, touches injected at world points, and helpers that build
// small widget trees.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine::testing {

class UiTest : public EngineTest {
  protected:
    using Widget = ui::Widget;
    using TouchEventType = ui::Widget::TouchEventType;

    void SetUp() override {
        EngineTest::SetUp();
        EventDispatcher::getInstance()->reset();
        FileUtils::getInstance()->setResourceRoot(folder.path());
        scene = runEmptyScene();
        stepFrames(1);
    }

    void TearDown() override {
        EventDispatcher::getInstance()->reset();
        EngineTest::TearDown();
        SpriteFrameCache::reset();
        TextureCache::reset();
        FileUtils::getInstance()->reset();
    }

    // A content file under the resource root.
    void writeFile(const std::string& name, const std::string& text) { folder.write(name, text); }

    // A picture of one colour under the resource root.
    void writePicture(const std::string& name, int width, int height, Color4B color) {
        RefPtr<Image> image(new Image());
        image->release();
        ASSERT_TRUE(image->initWithSize(width, height, color));
        folder.write(name, "");
        ASSERT_TRUE(image->saveToFile(folder.file(name))) << name;
    }

    // A sprite sheet "name.plist" over a picture "name.png" of `count` frames of 10 x 10 side
    // by side, named "<prefix>1.png", "<prefix>2.png", ...
    void writeSheet(const std::string& name, const std::string& prefix, int count, Color4B color) {
        writePicture(name + ".png", 10 * count, 10, color);
        std::string frames;
        for (int i = 0; i < count; ++i) {
            frames += "<key>" + prefix + std::to_string(i + 1) +
                      ".png</key><dict><key>frame</key>"
                      "<string>{{" +
                      std::to_string(10 * i) +
                      ",0},{10,10}}</string>"
                      "<key>rotated</key><false/></dict>";
        }
        writeFile(name + ".plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                  "<key>frames</key><dict>" +
                      frames +
                      "</dict><key>metadata</key><dict>"
                      "<key>format</key><integer>2</integer><key>textureFileName</key><string>" +
                      name.substr(name.rfind('/') + 1) + ".png</string></dict></dict></plist>");
    }

    // Draws `node` alone into a target of `width` x `height` and reads pixel (x, y), y counted
    // from the bottom.
    static Color4B pixelOf(Node* node, int width, int height, int x, int y) {
        RenderTexture* target = RenderTexture::create(width, height);
        target->begin();
        target->visit(node);
        target->end();
        RefPtr<Image> image(target->newImage());
        image->release();
        return image->getPixel(x, height - 1 - y);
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

    velunor::test::ScratchFolder folder;
    Scene* scene = nullptr;
    Heard heard;
};

}  // namespace engine::testing
