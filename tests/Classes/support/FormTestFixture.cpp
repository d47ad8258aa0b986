// The form test fixture.
#include "FormTestFixture.h"

#include "SDK/VexoSDK.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game::test {

// Builds the surroundings a form needs to run and records what happens to it. Set-up lays a host
// bridge, a running scene and an observer node over the clean game of the base fixture; teardown
// takes them away around the base's own teardown. During a test, frames are stepped by hand, host
// calls are read back from the bridge's log, and notifications are collected into lists shared
// with the test.
TestForm* TestForm::create(WINDOW_ID id, bool backKey) {
    auto* form = new TestForm(id);
    form->setBackKeyEnabled(backKey);
    return engine::initAndAutorelease(form);
}

// The base closes first and the hook runs last, so a hook that switches screens finds the close
// done and counted, and no member is touched after it returns.
void TestForm::closeForm(engine::Ref* sender) {
    Form::closeForm(sender);
    ++closeCount;
    if (onClose) {
        onClose();
    }
}

void TestForm::refresh(engine::Ref* sender) {
    Form::refresh(sender);
    ++refreshCount;
}

// Unlike the two hooks above, this one does not pass the call on to the base form; it only records
// the key, repeats included, and runs the test's hook.
void TestForm::finishVideoWatch(const std::string& key) {
    finishedVideos.push_back(key);
    if (onVideo) {
        onVideo();
    }
}

void FormTestFixture::SetUp() {
    // The base comes first because it resets the director, which would otherwise drop the scene
    // started below.
    GameTestFixture::SetUp();
    engine::EventDispatcher::getInstance()->reset();
    host_ = std::make_unique<engine::NativeJavaBridge>();
    // The engine gets a plain pointer while host_ keeps ownership, so teardown must clear the
    // pointer before it frees the bridge.
    engine::JavaBridge::setInstance(host_.get());
    answerHost("hideBannerAD", "()V");
    answerHost("showBannerAD", "()V");
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    observer_ = engine::Node::create();
}

void FormTestFixture::TearDown() {
    observer_ = nullptr;
    // The scene and its forms go while the bridge is still installed, so calls they make to the
    // host on their way out still have a receiver.
    engine::Director::getInstance()->reset();
    engine::EventDispatcher::getInstance()->reset();
    scene_ = nullptr;
    GameTestFixture::TearDown();
    engine::JavaBridge::setInstance(nullptr);
    host_.reset();
}

void FormTestFixture::stepFrames(int frames) {
    // Each step advances a fixed 1/60 s whatever the real time, so 60 frames are one second of
    // game time; zero or fewer do nothing.
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->step(FRAME);
    }
}

void FormTestFixture::answerHost(const std::string& method, const std::string& signature,
                                 engine::JavaValue result) {
    // The answer is copied into the handler and the arguments are ignored, so repeated calls get
    // the same result.
    host_->registerMethod(VexoSDK::HOST_CLASS, method, signature,
                          [result](std::span<const engine::JavaValue>) { return result; });
}

std::vector<std::string> FormTestFixture::hostCallNames() const {
    std::vector<std::string> names;
    for (const auto& call : host_->calls()) {
        names.push_back(call.methodName);
    }
    return names;
}

size_t FormTestFixture::hostCallCount(const std::string& method) const {
    size_t count = 0;
    for (const std::string& name : hostCallNames()) {
        count += name == method ? 1 : 0;
    }
    return count;
}

std::shared_ptr<std::vector<std::string>> FormTestFixture::recordPosts(const std::string& name) {
    // Shared between the observer and the test, so the list stays valid for whichever of them
    // lasts longer.
    auto posts = std::make_shared<std::vector<std::string>>();
    engine::NotificationCenter::getInstance()->addObserver(
        observer_.get(),
        [posts](engine::Ref* payload) {
            auto* text = engine::valueCast<engine::String>(payload);
            // A missing or differently typed payload still adds an entry, so the list's size
            // equals the number of posts.
            posts->push_back(text != nullptr ? text->getValue() : std::string());
        },
        name);
    return posts;
}

std::shared_ptr<std::vector<int>> FormTestFixture::recordIntegerPosts(const std::string& name) {
    auto posts = std::make_shared<std::vector<int>>();
    engine::NotificationCenter::getInstance()->addObserver(
        observer_.get(),
        [posts](engine::Ref* payload) {
            auto* number = engine::valueCast<engine::Integer>(payload);
            posts->push_back(number != nullptr ? number->getValue() : -1);
        },
        name);
    return posts;
}

engine::Vec2 FormTestFixture::worldCentre(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // The centre is taken in the node's own space, (50, 20) for a 100 by 40 box, and then
    // converted, so the transforms of its parents count too.
    return node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
}

}  // namespace game::test
