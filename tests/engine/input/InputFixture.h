// A running scene with boxes to touch, and listeners that write what they hear into one log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

struct ListenOptions {
    bool claims = true;
    bool swallows = true;
};

class InputTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        director->step(FRAME);
    }

    // A node covering `box` (world points, as long as its parent sits at the origin unscaled).
    static Node* addBox(Node* parent, const Rect& box, int z = 0, const std::string& name = "") {
        Node* node = Node::create();
        node->setPosition(box.origin);
        node->setContentSize(box.size);
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // A one-by-one listener on `node` that logs "name began", "name moved", ... into `heard`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name,
                                       ListenOptions options = {}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(options.swallows);
        const bool claims = options.claims;
        listener->onTouchBegan = [this, name, claims](Touch*, EventTouch*) {
            heard.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, EventTouch*) {
            heard.push_back(name + " moved");
        };
        listener->onTouchEnded = [this, name](Touch*, EventTouch*) {
            heard.push_back(name + " ended");
        };
        listener->onTouchCancelled = [this, name](Touch*, EventTouch*) {
            heard.push_back(name + " cancelled");
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    EventListenerKeyboard* listenKeys(Node* node, const std::string& name, bool consumes) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, name, consumes](KeyCode key, EventKeyboard* event) {
            heard.push_back(name + " " + keyCodeName(key));
            if (consumes) {
                event->stopPropagation();
            }
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    static void tap(const Vec2& at) {
        InputInjector::touchDown(at);
        InputInjector::touchUp(at);
    }

    using Heard = std::vector<std::string>;

    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    Scene* scene = nullptr;
    Heard heard;
};

}  // namespace engine::testing
