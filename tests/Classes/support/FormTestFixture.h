// A clean game with a running scene, a host bridge that answers the banner calls, and a form
// that counts what its hooks heard: for the screen framework's tests and the screens'.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUI/Base/Form.h"
#include "GameTestFixture.h"
#include "engine/platform/NativeJavaBridge.h"

namespace engine {
class Scene;
}

namespace game::test {

inline constexpr float FRAME = 1.0f / 60.0f;

// Counts its hooks; otherwise the base form.
class TestForm : public Form {
  public:
    // Constructed, set up and autoreleased, as screens are created.
    static TestForm* create(WINDOW_ID id, bool backKey = true);

    void closeForm(engine::Ref* sender) override;
    void refresh(engine::Ref* sender) override;
    void finishVideoWatch(const std::string& key) override;
    // Public for tests of the hooks themselves.
    using Form::setBackKeyEnabled;

    int closeCount = 0;
    int refreshCount = 0;
    std::vector<std::string> finishedVideos;
    // Run by closeForm and finishVideoWatch when set, for screens that switch away from there.
    std::function<void()> onClose;
    std::function<void()> onVideo;

  protected:
    using Form::Form;
};

class FormTestFixture : public GameTestFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    void stepFrames(int frames);
    engine::Scene* scene() const { return scene_; }
    // Installed as the engine's Java bridge; "hideBannerAD" and "showBannerAD" are answered.
    engine::NativeJavaBridge& host() { return *host_; }
    // Registers a host method of the game's activity class that answers with result.
    void answerHost(const std::string& method, const std::string& signature,
                    engine::JavaValue result = {});
    // The names of host methods called so far, in order (found or not).
    std::vector<std::string> hostCallNames() const;
    // How many of them are method.
    size_t hostCallCount(const std::string& method) const;
    // Every notification of that name posted from now on, with its text payload (or "").
    std::shared_ptr<std::vector<std::string>> recordPosts(const std::string& name);
    // The same with its integer payload (or -1), as the hall's job notifications carry.
    std::shared_ptr<std::vector<int>> recordIntegerPosts(const std::string& name);
    // The middle of the node's content box, in world space.
    static engine::Vec2 worldCentre(engine::Node* node);

  private:
    std::unique_ptr<engine::NativeJavaBridge> host_;
    engine::Scene* scene_ = nullptr;
    engine::RefPtr<engine::Ref> observer_;
};

}  // namespace game::test
