// Input entry points: world points are paired with their view pixels and handed to the
// dispatcher.
#include "engine/input/InputInjector.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace engine {

// Converts points between view pixels and world points, and forwards input to the dispatcher
// singleton. Each touch call takes a world point and derives the view point from it, so both
// describe the same spot. Calls run synchronously: listener callbacks have finished when an entry
// point returns.
Vec2 InputInjector::convertViewToWorld(const Vec2& view) {
    Director* director = Director::getInstance();
    if (const GLView* glView = director->getOpenGLView()) {
        return glView->convertFramePointToDesign(view);
    }
    return {view.x, director->getWinSize().height - view.y};
}

Vec2 InputInjector::convertWorldToView(const Vec2& world) {
    Director* director = Director::getInstance();
    if (const GLView* glView = director->getOpenGLView()) {
        const Rect& viewport = glView->getViewportRect();
        // Height above the frame's bottom edge, flipped below to y down. With viewport origin y
        // 60, scale 2 and world y 100 this is 260, so a frame 760 high gives view y 500.
        const float yUp = viewport.origin.y + world.y * glView->getScaleY();
        return {viewport.origin.x + world.x * glView->getScaleX(),
                glView->getFrameSize().height - yUp};
    }
    return {world.x, director->getWinSize().height - world.y};
}

void InputInjector::touchDown(const Vec2& world) {
    EventDispatcher::getInstance()->handleTouchDown(world, convertWorldToView(world));
}

void InputInjector::touchMove(const Vec2& world) {
    EventDispatcher::getInstance()->handleTouchMove(world, convertWorldToView(world));
}

void InputInjector::touchUp(const Vec2& world) {
    EventDispatcher::getInstance()->handleTouchUp(world, convertWorldToView(world));
}

void InputInjector::touchCancel(const Vec2& world) {
    EventDispatcher::getInstance()->handleTouchCancel(world, convertWorldToView(world));
}

void InputInjector::keyRelease(KeyCode key) {
    EventDispatcher::getInstance()->handleKeyRelease(key);
}

}  // namespace engine
